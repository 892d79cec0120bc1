#pragma once

#include <functional>

#include "ui/framework/actions/timed_action.h"

/// Ticks in real time, whatever the game's speed. Tick 0 comes after one interval, and the last tick comes with the
/// end, one interval *after* the duration. The action is never done: it stays on its node, idle.
class TimerEventTo : public TimedAction<TimerEventTo> {
 public:
  /// Either callback may be empty. With an interval of 0, tick 0 and the end come in the first step.
  TimerEventTo(float duration, float interval, std::function<void(int tick)> onTick, std::function<void()> onEnd);

  void step(float dt) override;

 private:
  float interval_;
  int lastTick_;
  std::function<void(int)> onTick_;
  std::function<void()> onEnd_;
  float waited_ = 0;
  int nextTick_ = 0;
};
