/*
 * Starts a named effect on a node once a delay has passed. All the work sits in finish, which both
 * action classes share; the second merely adapts its arguments to the first.
 */
#include "ui/framework/actions/effect_actions.h"

#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"

using namespace engine;

TimerEffectAction::TimerEffectAction(float delay, Vec2 position, std::string effect, float scale,
                                     SkeletonNode::Listener onComplete, CreatedCallback onCreated)
    : TimedAction(delay),
      position_(position),
      effect_(std::move(effect)),
      scale_{scale, scale},
      onComplete_(std::move(onComplete)),
      onCreated_(std::move(onCreated)) {}

void TimerEffectAction::finish(Node& node) {
  auto& effects = *NEffectMgr::getInstancePtr();
  // A name known to EffectInfo runs as such an effect, and any other name is tried as a UI effect.
  ReSkeletonAnimation* effect = effects.EffectInfo(effect_) ? effects.RunEffect(effect_, &node, position_)
                                                            : effects.CreateUIEffectAuto(effect_, &node, position_);
  if (!effect) return;
  effect->setName(effect_);
  effect->setCompleteListener(onComplete_);
  effect->setScale(scale_.x, scale_.y);
  // Called last, so the callback finds the name, listener and scale in place and can still change
  // them.
  if (onCreated_) onCreated_(&node, effect);
}

// The base gets a scale of 1 as a placeholder, replaced in the body before finish can read it. The
// wrapping lambda is never empty, so it has to test the caller's callback itself.
TimerEffectScaleAction::TimerEffectScaleAction(float delay, Vec2 position, std::string effect, float scaleX,
                                               float scaleY, SkeletonNode::Listener onComplete,
                                               std::function<void()> onCreated)
    : TimerEffectAction(delay, position, std::move(effect), 1, std::move(onComplete),
                        [onCreated = std::move(onCreated)](Node*, ReSkeletonAnimation*) {
                          if (onCreated) onCreated();
                        }) {
  setEffectScale({scaleX, scaleY});
}
