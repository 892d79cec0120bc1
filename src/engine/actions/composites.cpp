/*
 * Combines actions into larger ones. A composite is itself an `IntervalAction`, so its parts are
 * not stepped: it turns its own fraction into each part's local time and calls the part's `update`
 * directly. `Forever` has no length and steps its action instead. A callback inside a part may
 * stop or restart the whole, so cancellation is passed down to the parts and checked again after
 * calls that can run callbacks.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"

namespace engine::act {
namespace {

/// Drives parts that each begin at a time of their own.
class Composite : public IntervalAction {
 public:
  Composite(float duration, std::vector<Timed> parts) : IntervalAction(duration), parts_(std::move(parts)) {}

  void cancel() override {
    IntervalAction::cancel();
    // Nested composites look at their own flag, so each part has to be told as well.
    for (IntervalAction* part : parts_) part->cancel();
  }

 protected:
  /// Brings a part that began at `begin` up to fraction `t` of the whole; true when that finishes the part.
  bool advance(IntervalAction& part, double begin, float t) const {
    const double time = static_cast<double>(t) * duration() - begin;
    // At t = 1 every part finishes, whatever rounding did to the sums of durations. Below that, a
    // part of 2 seconds that began at 3 is at fraction 0.5 when the whole is at 4. A part of
    // length 0 goes straight to `update(1)`, so nothing is divided by 0.
    if (t < 1 && time < part.duration()) {
      part.update(time > 0 ? static_cast<float>(time / part.duration()) : 0);
      return false;
    }
    part.update(1);
    if (!isCancelled()) part.stop();
    return true;
  }

  [[nodiscard]] const std::vector<Timed>& parts() const { return parts_; }

 private:
  std::vector<Timed> parts_;
};

/// Runs through its parts `rounds` times.
class Sequence final : public Composite {
 public:
  Sequence(float duration, std::vector<Timed> parts, size_t rounds)
      : Composite(duration, std::move(parts)), rounds_(rounds) {}

  void startWithTarget(Node* node) override {
    Composite::startWithTarget(node);
    finished_ = 0;
    begin_ = 0;
    started_ = false;
    // Lets an `update` in progress notice that a part's callback has started the sequence again.
    ++run_;
  }

  void update(float t) override {
    const int run = run_;
    while (finished_ < parts().size() * rounds_) {
      IntervalAction& part = *parts()[finished_ % parts().size()];
      // After a cancellation only the instant parts that follow in the same round still run; a
      // part that takes time, or the start of a new round, ends it.
      if (isCancelled() && (part.duration() > 0 || finished_ % parts().size() == 0)) return;
      if (!std::exchange(started_, true)) launch(part, target());
      const bool partFinished = advance(part, begin_, t);
      const bool rewoundByPart = run != run_;
      // After a restart the counters belong to the new run, so the old loop must leave them alone.
      if (!partFinished || rewoundByPart) return;
      begin_ += part.duration();
      started_ = false;
      ++finished_;
    }
  }

 private:
  size_t rounds_;
  size_t finished_ = 0;
  double begin_ = 0;
  bool started_ = false;
  int run_ = 0;
};

class Together final : public Composite {
 public:
  using Composite::Composite;

  void startWithTarget(Node* node) override {
    Composite::startWithTarget(node);
    finished_.assign(parts().size(), false);
    for (IntervalAction* part : parts()) launch(*part, node);
  }

  void update(float t) override {
    for (size_t index = 0; index < parts().size() && !isCancelled(); ++index) {
      if (!finished_[index]) finished_[index] = advance(*parts()[index], 0, t);
    }
  }

 private:
  std::vector<bool> finished_;
};

class Eased final : public Composite {
 public:
  Eased(const Timed& action, ease::Curve curve) : Composite(action->duration(), {action}), curve_(curve) {}

  void startWithTarget(Node* node) override {
    Composite::startWithTarget(node);
    launch(*parts().front(), node);
  }
  // The last step skips the curve, so that rounding in it cannot keep the part from its exact end.
  void update(float t) override { parts().front()->update(t == 1 ? 1 : curve_(t)); }
  void stop() override {
    parts().front()->stop();
    Composite::stop();
  }

 private:
  ease::Curve curve_;
};

class Forever final : public Action {
 public:
  explicit Forever(Timed action) : action_(std::move(action)) {}

  void startWithTarget(Node* node) override {
    Action::startWithTarget(node);
    launch(*action_, node);
  }

  void step(float dt) override {
    action_->step(dt);
    if (isCancelled() || !action_->isDone()) return;
    action_->stop();
    // `stop` may cancel too. This has to be checked before `launch`, which would clear the
    // action's cancelled flag.
    if (isCancelled()) return;

    const float duration = action_->duration();
    const float overrun = action_->elapsed() - duration;
    launch(*action_, target());
    // An instant action runs once per step; going on would take `fmod` by 0.
    if (duration == 0) return;
    // The time past the end counts towards the next round, so that the loop keeps its pace.
    action_->step(0);
    // The step of 0 above uses up the first step, which counts no time. With a duration of 2 and 5
    // seconds elapsed, the overrun is 3 and the new round continues at 1.
    if (!isCancelled()) action_->step(std::fmod(overrun, duration));
  }

  [[nodiscard]] bool isDone() const override { return false; }

  void cancel() override {
    Action::cancel();
    action_->cancel();
  }

 private:
  Timed action_;
};

}  // namespace

Timed sequence(std::vector<Timed> parts) {
  float duration = 0;
  for (const IntervalAction* part : parts) duration += part->duration();
  return make<Sequence>(duration, std::move(parts), 1);
}

Timed together(std::vector<Timed> parts) {
  float duration = 0;
  for (const IntervalAction* part : parts) duration = std::max(duration, part->duration());
  return make<Together>(duration, std::move(parts));
}

Timed repeat(const Timed& action, int times) {
  const int rounds = std::max(times, 0);
  // The same action object serves every round and is launched afresh for each. With 0 rounds the
  // sequence has nothing to run and finishes in its first step.
  return make<Sequence>(action->duration() * static_cast<float>(rounds), std::vector{action}, rounds);
}

Ref<Action> forever(Timed action) {
  return make<Forever>(std::move(action));
}

Timed eased(const Timed& action, ease::Curve curve) {
  return make<Eased>(action, curve);
}

}  // namespace engine::act
