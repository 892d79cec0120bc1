#pragma once

#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

struct RankingInfo;

/// One player of an arena ranking list. Its button asks for that player's record and team.
class GameArenaRankCell : public CGameUI {
 public:
  static constexpr engine::Size kSize{684, 121};

  bool init() override;

  /// The position is the row's place in the list.
  void setRankInfo(const RankingInfo& row, int position);
  [[nodiscard]] UserId userId() const { return userId_; }

 private:
  void setRepresentChar(DataId character);
  void setTireIcon(int points, int position);
  void setRankIcon(int position);
  void onDetailInfo();

  UserId userId_ = 0;
};
