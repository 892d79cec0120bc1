#pragma once

#include <string_view>

#include "registry/reward_type.h"
#include "ui/framework/base/game_ui.h"
#include "ui/framework/lobby/lobby_roles.h"

struct DataBossReward;
struct DataConsumeItem;
struct sPostReward;

/// One reward in a frame: its picture, with a number or the stars of a card's grade. Its origin is its centre.
class GameRewardItem : public CGameUI, public LobbyRewardCell {
 public:
  bool init() override;

  /// For a currency `id` is the amount, and for a card `count` is the grade. An unknown reward leaves the cell empty.
  void setReworld(eReward type, int id, int count) override;
  void setPostReward(const sPostReward& reward);
  /// What a monster or a boss may leave: a currency with its amount, and anything else but a card with the count of
  /// one.
  void setBossReward(const DataBossReward& reward);

  void SetIcon(std::string_view picture);
  /// Shows nothing for 0 and for `kNoCount`.
  void SetCount(int count);
  void SetGrade(int grade);

  /// From now on cards are shown small, and without stars.
  void setFlying() override { m_bRewardAction = true; }
  /// The end of a flight: the cell leaves its parent, ready for the next.
  void TimelineAniEnd() override;

  /// The row of the consumable or food that is shown; null for any other reward.
  const DataConsumeItem* m_pConsumeData = nullptr;

 private:
  bool m_bRewardAction = false;
  float iconScale_ = 1;
};
