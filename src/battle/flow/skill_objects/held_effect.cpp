/*
 * Tracks an effect through a child node: once the pool removes that child, or the effect has no
 * parent, get gives null and release touches nothing but the claim.
 */
#include "battle/flow/skill_objects/held_effect.h"

#include "fx/re_skeleton_animation.h"

HeldEffect::HeldEffect(ReSkeletonAnimation* effect) : claim_{effect ? effect->add<engine::Node>() : nullptr} {}

ReSkeletonAnimation* HeldEffect::get() const {
  auto* effect = claim_ ? static_cast<ReSkeletonAnimation*>(claim_->parent()) : nullptr;
  return effect && effect->parent() ? effect : nullptr;
}

void HeldEffect::release() {
  if (ReSkeletonAnimation* effect = get()) {
    effect->setEventListener(nullptr);
    effect->setCompleteListener(nullptr);
    effect->detach();
  }
  claim_.reset();
}
