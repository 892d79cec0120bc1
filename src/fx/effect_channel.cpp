/*
 * Hands out skeleton nodes from a pool that grows on demand up to its limit. A request takes a
 * node without a parent, else makes one from the cached skeleton, else takes the oldest one still
 * in use; a node is reset before the caller gets it. The pool's order is its only record of age,
 * so each node handed out moves to the back.
 */
#include "fx/effect_channel.h"

#include <algorithm>

#include "engine/render/texture_cache.h"
#include "engine/skeleton/skeleton_data.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "fx/spine_cache.h"

using namespace engine;

namespace {

/// Undoes what the node's last user may have done to it.
void renew(ReSkeletonAnimation& node) {
  // The listeners go first, so that the steps below cannot call back into the last user.
  node.setStartListener(nullptr);
  node.setInterruptListener(nullptr);
  node.setEndListener(nullptr);
  node.setCompleteListener(nullptr);
  node.setDisposeListener(nullptr);
  node.setEventListener(nullptr);
  node.detach();
  node.stopAllActions();
  node.unscheduleAllTimers();
  node.removeAllChildren();
  node.clearTracks();
  node.setToSetupPose();
  node.setTimeScale(1);
  node.setFixedStep(false);
  node.setPaused(false);
  node.setVisible(true);
  node.setScale(1);
  node.setRotation3D({});
  node.setZOrder(0);
  node.setTag(Node::kNoTag);
  node.setColor(kWhite);
  node.setOpacity(kWhite.a);
  node.setShader(nullptr);
}

}  // namespace

// At least one node, because `takeNode` takes the first of a full pool and needs one to be there.
Effect_Channel::Effect_Channel(std::string effectName, std::string file, int poolSize)
    : effectName_(std::move(effectName)), file_(std::move(file)), poolSize_(std::max(poolSize, 1)) {}

ReSkeletonAnimation* Effect_Channel::GetChannel() {
  ReSkeletonAnimation* node = takeNode();
  if (node) renew(*node);
  return node;
}

ReSkeletonAnimation* Effect_Channel::takeNode() {
  // A node that was torn down with its parent still has that parent until the frame ends.
  const auto isFree = [](const ReSkeletonAnimation* node) { return !node->parent() || node->isTornDown(); };
  auto taken = std::ranges::find_if(pool_, isFree);
  if (taken == pool_.end() && pool_.size() < poolSize_) {
    auto node = ReSkeletonAnimation::createWithData(NSpineCache::getInstancePtr()->getData(file_));
    // A failed creation stores nothing, so the pool never holds a null.
    return node ? pool_.emplace_back(std::move(node)).get() : nullptr;
  }
  if (taken == pool_.end()) taken = pool_.begin();
  // Moves the taken node to the back and keeps the others in order: with B free, A B C becomes A C
  // B.
  std::rotate(taken, taken + 1, pool_.end());
  return pool_.back();
}

std::string Effect_Channel::EffectCache() const {
  auto& cache = *NSpineCache::getInstancePtr();
  std::string picture;
  // Its picture is decoded meanwhile, so that the blow that first shows it does not hold up a frame.
  if (const auto data = cache.getData(file_); data && data->atlas) {
    picture = data->atlas->textureName;
    engine::TextureCache::instance().decodeAhead(picture);
  }
  if (!cache.typeOf(file_)) cache.setType(file_, SpineCacheType::BattleEffect);
  return picture;
}

void Effect_Channel::ChannelClear() {
  // The pool is emptied before the first node is removed, while the old list keeps the nodes alive
  // until the loop ends.
  for (ReSkeletonAnimation* node : std::exchange(pool_, {})) node->removeFromParent();
}

void Effect_Channel::ChannelRemove() {
  ChannelClear();
  // Only the effect that the channel was made with decides; without its row the skeleton stays
  // loaded.
  const DataEffectData* effect = NEffectMgr::getInstancePtr()->EffectInfo(effectName_);
  if (effect && !effect->keep) NSpineCache::getInstancePtr()->Remove(file_);
}

void Effect_Channel::setTimeScale(float scale) {
  for (ReSkeletonAnimation* node : pool_) node->setTimeScale(scale);
}
