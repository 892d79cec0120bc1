/*
 * Starts an effect on the wearer's skeleton and keeps only a weak reference to its node, which is
 * checked again before each move or stop.
 */
#include "battle/actors/status/worn_effect.h"

#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"

using engine::SkeletonNode;

void WornEffect::play(std::string_view name) {
  SkeletonNode* skeleton = wearer_.ani().skeleton();
  node_ = NEffectMgr::getInstancePtr()->RunEffect(name, skeleton, skeleton, false);
}

void WornEffect::followBuffBone() {
  ReSkeletonAnimation* node = playing();
  if (!node) return;
  SkeletonNode& skeleton = *wearer_.ani().skeleton();
  if (const auto bone = skeleton.findBone("buff")) {
    // The bone's own animation is undone before its position is read, so the effect does not
    // follow it.
    skeleton.setToSetupPose(*bone);
    node->setPosition(skeleton.bonePosition(*bone));
  }
}

void WornEffect::stop() {
  if (ReSkeletonAnimation* node = playing()) node->detach();
  node_.reset();
}

ReSkeletonAnimation* WornEffect::playing() const {
  // A pooled node may live on under another parent, so being alive is not enough: it must still
  // hang on this wearer's skeleton.
  ReSkeletonAnimation* node = node_;
  return node && node->parent() && node->parent() == wearer_.ani().skeleton() ? node : nullptr;
}
