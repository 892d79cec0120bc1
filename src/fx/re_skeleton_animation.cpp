/*
 * Adds per-effect behaviour to the skeleton node: a choice of time step, drawing only under a
 * parent, and leaving that parent on completion. The file overloads load the atlas, then the
 * skeleton, and both end in `createWithData`, whose null check covers every path.
 */
#include "fx/re_skeleton_animation.h"

#include "engine/scene/director.h"

using namespace engine;

Ref<ReSkeletonAnimation> ReSkeletonAnimation::createWithData(SkeletonDataPtr data) {
  return data ? make<ReSkeletonAnimation>(std::move(data)) : nullptr;
}

Ref<ReSkeletonAnimation> ReSkeletonAnimation::createWithFile(std::string_view skeletonFile, AtlasPtr atlas,
                                                             float scale) {
  return createWithData(SkeletonData::load(skeletonFile, std::move(atlas), scale));
}

Ref<ReSkeletonAnimation> ReSkeletonAnimation::createWithFile(std::string_view skeletonFile, std::string_view atlasFile,
                                                             float scale) {
  return createWithFile(skeletonFile, Atlas::load(atlasFile), scale);
}

void ReSkeletonAnimation::update(float dt) {
  // The fixed step replaces `dt` altogether, so even a `dt` of 0 moves the animation on.
  SkeletonNode::update(fixedStep_ ? Director::kFixedStep : dt);
}

void ReSkeletonAnimation::visit(DrawList& list, const Transform& parentToWorld) {
  if (parent()) SkeletonNode::visit(list, parentToWorld);
}

void ReSkeletonAnimation::onAnimationStateEvent(const TrackEntry& entry, TrackNotice notice,
                                                const SkeletonEvent* event) {
  SkeletonNode::onAnimationStateEvent(entry, notice, event);
  // This has to come last: detaching may release the last reference to the node.
  if (notice == TrackNotice::Complete && !keep_) detach();
}
