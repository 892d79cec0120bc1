#pragma once

#include <string_view>
#include <vector>

#include "mail/model/post_detail.h"
#include "mail/reports/base/game_post_detail_popup.h"

class GameTableViewUI;

/// The report of a fight with an enemy of the world map: its figure, name, level and place, the four cards that
/// fought with their experience, and a strip of rewards. The boss and the monster report are this one body.
class GamePostDetailHuntPopup : public GamePostDetailPopup {
 public:
  /// What tells the two reports apart.
  struct Look {
    std::string_view layout;
    std::string_view figureHolder;
    std::string_view figureAnimation;  ///< With the enemy's number among its kind.
    int firstId = 0;                   ///< That enemy's number is its id less this.
    bool boss = false;                 ///< It shows the health left, and has a replay button that does nothing.
  };

  static constexpr int kDeckRows = 4;
  /// A reward cell at its full size, so that its amount stays readable.
  static constexpr engine::Size kRewardSize{96, 88};

  explicit GamePostDetailHuntPopup(const Look& look) : look_(look) {}

  bool init() override;
  void Start() override;

 protected:
  void fill() override;

 private:
  struct Shown;

  void setSpineBoss(const Shown& shown);
  void setBattleDeck(const Shown& shown);
  void setBossInfo(const Shown& shown);
  void setBossReward();

  const Look& look_;
  engine::Node* figureHolder_ = nullptr;
  std::vector<sDeckCharResultInfo> deckRows_;
  GameTableViewUI* rewardTable_ = nullptr;
  std::vector<sPostReward> rewards_;
};
