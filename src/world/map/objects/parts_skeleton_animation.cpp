/*
 * Makes skeleton nodes from data that the skeleton cache finds by key, and passes missing data on
 * as a null node.
 */
#include "world/map/objects/parts_skeleton_animation.h"

#include "fx/spine_cache.h"

engine::Ref<PartsSkeletonAnimation> PartsSkeletonAnimation::createWithData(engine::SkeletonDataPtr data) {
  if (!data) return nullptr;
  return engine::make<PartsSkeletonAnimation>(std::move(data));
}

engine::Ref<PartsSkeletonAnimation> PartsSkeletonAnimation::load(std::string_view key) {
  return createWithData(NSpineCache::getInstancePtr()->getData(key));
}
