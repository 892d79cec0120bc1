#pragma once

#include <utility>

#include "engine/actions/action.h"
#include "engine/scene/node.h"

/// The base of the game's own actions. `Self::create` takes what the constructor takes, the duration in seconds first:
///
///     bar->runAction(LoadingGaugeTo::create(0.5f, 0.f, 80.f));
template <class Self, class Target = engine::Node>
class TimedAction : public engine::IntervalAction {
 public:
  using IntervalAction::IntervalAction;

  template <class... Args>
  [[nodiscard]] static engine::Ref<Self> create(Args&&... args) {
    return engine::make<Self>(std::forward<Args>(args)...);
  }

  void startWithTarget(engine::Node* target) final {
    IntervalAction::startWithTarget(target);
    if (Target* node = subject()) begin(*node);
  }
  void update(float t) final {
    if (Target* node = subject()) show(*node, t);
  }
  void stop() final {
    if (Target* node = subject()) finish(*node);
    IntervalAction::stop();
  }

 protected:
  /// The three steps. On a node that is not a `Target` none of them runs; an action stopped early does not finish.
  virtual void begin(Target& /*node*/) {}
  virtual void show(Target& /*node*/, float /*t*/) {}
  virtual void finish(Target& /*node*/) {}

  [[nodiscard]] Target* subject() const { return dynamic_cast<Target*>(target()); }
  [[nodiscard]] float remainingAt(float t) const { return (1 - t) * duration(); }
};
