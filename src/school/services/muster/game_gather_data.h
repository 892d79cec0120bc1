#pragma once

#include <string_view>

#include "player/jobs/world_jobs.h"
#include "ui/framework/base/game_ui.h"

/// One muster in the station's list: both sides with their positions, who has joined and the time left.
class GameGatherData : public CGameUI {
 public:
  /// A touch that ends farther than this from where it began is a drag of the list.
  static constexpr float kTapSlop = 50;

  bool init() override;

  /// `list` is the job kind of the muster's list. A muster without members leaves the row blank.
  virtual void SetMusterData(int list, const GlobalEvent* job);
  virtual void SetProgress(int state, int total, int remaining);
  virtual void onSelect(engine::Widget* sender);

  [[nodiscard]] MusterId musterId() const { return musterId_; }

 private:
  void SetInfoData(engine::Node* half, const WorldMusterEvent::sMainPlayer& player, std::string_view suffix, int state);

  int list_ = 0;
  MusterId musterId_ = 0;
  engine::Node* attack_ = nullptr;
  engine::Node* defence_ = nullptr;
};

/// A muster of this state is on its way (the station's reading, which counts a back street's as well).
[[nodiscard]] constexpr bool musterMoving(int state) {
  return state == 2 || state == 5;
}
/// A muster of this state attacks a back street.
[[nodiscard]] constexpr bool musterOnBackStreet(int state) {
  return state >= 4 && state <= 6;
}
