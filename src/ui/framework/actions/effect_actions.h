#pragma once

#include <functional>
#include <string>

#include "engine/skeleton/skeleton_node.h"
#include "ui/framework/actions/timed_action.h"

class ReSkeletonAnimation;

/// After a delay, plays a battle effect or else a UI effect on the node. Either callback may be empty, and neither runs
/// when there is no such effect.
class TimerEffectAction : public TimedAction<TimerEffectAction> {
 public:
  using CreatedCallback = std::function<void(engine::Node* target, ReSkeletonAnimation* effect)>;

  TimerEffectAction(float delay, engine::Vec2 position, std::string effect, float scale,
                    engine::SkeletonNode::Listener onComplete = {}, CreatedCallback onCreated = {});

 protected:
  void setEffectScale(engine::Vec2 scale) { scale_ = scale; }

 private:
  void finish(engine::Node& node) override;

  engine::Vec2 position_;
  std::string effect_;
  engine::Vec2 scale_;
  engine::SkeletonNode::Listener onComplete_;
  CreatedCallback onCreated_;
};

/// The same with a scale for each axis.
class TimerEffectScaleAction : public TimerEffectAction {
 public:
  TimerEffectScaleAction(float delay, engine::Vec2 position, std::string effect, float scaleX, float scaleY,
                         engine::SkeletonNode::Listener onComplete = {}, std::function<void()> onCreated = {});

  template <class... Args>
  [[nodiscard]] static engine::Ref<TimerEffectScaleAction> create(Args&&... args) {
    return engine::make<TimerEffectScaleAction>(std::forward<Args>(args)...);
  }
};
