#pragma once

#include <vector>

#include "mail/reports/base/game_post_detail_popup.h"

namespace engine {
class ListView;
}

class GameBackStreetBattleCard;
class GameBackStreetBattleExp;
class GameBackStreetBattlePlayer;
class GameBackStreetBattleReward;

/// The report of a muster's attack on a back street: the leader against the gang's first line, a row for each
/// supporter and further line, the leader's experience and the rewards.
class GamePostDetailBackStreetBattlePopup : public GamePostDetailPopup {
 public:
  /// Member rows: supporter r against the gang's line r + 1, for r from 0.
  static constexpr int kMostMemberRows = 5;

  bool init() override;
  void Start() override;
  void setVisible(bool visible) override;
  void clear() override;

  /// As many as the larger of the supporters and the gang's lines after the first, at most five.
  [[nodiscard]] static int memberRows(int supporters, int gangCards);

 protected:
  void fill() override;

 private:
  void InsertWidget(engine::Node* row);

  engine::ListView* list_ = nullptr;
  engine::Ref<GameBackStreetBattlePlayer> player_;
  engine::Ref<GameBackStreetBattleExp> exp_;
  engine::Ref<GameBackStreetBattleReward> reward_;
  std::vector<engine::Ref<GameBackStreetBattleCard>> members_;
};
