/*
 * Turns frame steps into numbered ticks: the constructor works out the last tick, and step saves
 * up time and spends one interval on each.
 */
#include "ui/framework/actions/timer_event_to.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"

// A duration of 10 with an interval of 3 gives last tick 3, so ticks 0 to 3 fall at 3, 6, 9 and 12
// seconds.
TimerEventTo::TimerEventTo(float duration, float interval, std::function<void(int)> onTick, std::function<void()> onEnd)
    : TimedAction(duration),
      interval_(std::max(interval, 0.f)),
      lastTick_(interval > 0 ? static_cast<int>(this->duration() / interval) : 0),
      onTick_(std::move(onTick)),
      onEnd_(std::move(onEnd)) {}

void TimerEventTo::step(float dt) {
  const float timeScale = engine::Director::instance().scheduler().timeScale();
  waited_ += timeScale == 0 ? dt : dt / timeScale;
  // A long step catches up on several ticks. Cancelling inside onTick stops the loop and holds
  // back onEnd.
  while (waited_ >= interval_ && nextTick_ <= lastTick_ && !isCancelled()) {
    waited_ -= interval_;
    const int tick = nextTick_++;
    if (onTick_) onTick_(tick);
    if (tick == lastTick_ && onEnd_ && !isCancelled()) onEnd_();
  }
}
