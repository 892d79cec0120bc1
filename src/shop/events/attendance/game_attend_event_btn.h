#pragma once

#include <functional>
#include <string_view>

#include "ui/framework/base/game_ui.h"

/// The card of one attendance day. The popup keeps a pool of them, which the page on show lays out.
class GameAttendEventBtn : public CGameUI {
 public:
  using RewardAction = std::function<bool()>;

  bool init() override;

  virtual void SetCheck(bool received);
  /// Puts the sprite frame `icon`.png up; an empty name leaves the holder empty.
  virtual void SetIcon(std::string_view icon);
  virtual void SetDay(int day);
  /// Shows nothing for a day without a reward.
  virtual void SetCount(int count);
  virtual void SetReady(bool /*ready*/) {}
  virtual void SetGetEvent(RewardAction action);
  /// Claims the day that is open; any other day says why it gives nothing now.
  virtual void onReward();

  [[nodiscard]] int day() const { return day_; }
  [[nodiscard]] bool hasRewardAction() const { return static_cast<bool>(action_); }
  /// Clears the count, for a day without a reward.
  void clearCount();

 protected:
  /// Loads the layout and binds what both cards have.
  bool bindLayout(std::string_view layout);

  int day_ = 0;
  bool received_ = false;
  RewardAction action_;
};

/// The card of a weekly page's last day. It has no day text.
class GameAttendEventSpecialBtn : public GameAttendEventBtn {
 public:
  bool init() override;
  void SetDay(int day) override { day_ = day; }
};
