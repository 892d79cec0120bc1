#pragma once

#include <string>
#include <vector>

#include "engine/scene/ref.h"

class ReSkeletonAnimation;

/// The pool of nodes for the effects of one skeleton.
class Effect_Channel {
 public:
  /// `effectName` is the first effect that uses the skeleton.
  Effect_Channel(std::string effectName, std::string file, int poolSize);

  /// A node without a parent, as good as new. A full pool cuts its oldest effect short. Null without the skeleton.
  [[nodiscard]] ReSkeletonAnimation* GetChannel();
  /// Loads the skeleton ahead of its first use, and has its picture decoded meanwhile. The picture's name, for letting
  /// go of its pixels when they are no longer wanted; empty without the skeleton.
  [[nodiscard]] std::string EffectCache() const;
  /// Stops the effects and drops their nodes.
  void ChannelClear();
  /// The same, and drops the skeleton too unless the channel's effect is marked to keep it.
  void ChannelRemove();
  void setTimeScale(float scale);

 private:
  [[nodiscard]] ReSkeletonAnimation* takeNode();

  std::string effectName_;
  std::string file_;
  size_t poolSize_;
  /// The one that was handed out longest ago comes first.
  std::vector<engine::Ref<ReSkeletonAnimation>> pool_;
};
