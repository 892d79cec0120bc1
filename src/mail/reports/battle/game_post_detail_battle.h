#pragma once

#include <array>
#include <vector>

#include "mail/reports/base/game_post_detail_popup.h"

class PostDetailBattle;

/// The body of a battle report of five against five: both sides, the viewer's experience and the loot.
class GamePostDetailBattle : public CGameUI {
 public:
  static constexpr engine::Size kSize{546, 476};

  bool init() override;
  /// The fifteen cards.
  void Start() override;

  /// Fills from the report; null shows it empty.
  void setUI(const PostDetailBattle* report);

  [[nodiscard]] bool viewerAttacked() const { return viewerAttacks_; }

 private:
  using sPlayerInfo = GamePostDetailPopup::sPlayerInfo;

  void setFriendly(const PostDetailBattle& report);
  void setResultUI(const PostDetailBattle& report);
  void setBattleResultUI(const PostDetailBattle& report);
  void setBattleDeck(const PostDetailBattle& report);
  void setBattleReward(const PostDetailBattle& report);
  [[nodiscard]] sPlayerInfo findSide(std::string_view side, std::string_view soldierSide);

  engine::Node* attackerView_ = nullptr;
  engine::Node* defenderView_ = nullptr;
  sPlayerInfo attacker_;
  sPlayerInfo defender_;
  std::vector<GamePostDetailPopup::sDeckCharResultInfo> expRows_;
  std::array<engine::Text*, 4> rewards_{};
  bool viewerAttacks_ = true;
};
