#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

class DrawList;

/// Where the bones of one skeleton stand and what its slots show. The data must outlive it.
class Pose {
 public:
  explicit Pose(const SkeletonData& data);

  void reset();
  /// Resets one bone, which takes effect when the pose next changes.
  void reset(BoneId bone);
  void apply(const SkeletonAnimation& animation, float time);

  /// In the skeleton's space.
  [[nodiscard]] Vec2 position(BoneId bone) const;
  /// What the slots on show cover now, in the skeleton's space; empty when none is.
  [[nodiscard]] Rect drawnBox() const;
  /// Adds the slots from back to front. Additive slots override the material's blend mode.
  void draw(DrawList& list, const Material& material, const Transform& transform, Color tint) const;

 private:
  /// From a bone's space to the skeleton's.
  struct Placement {
    Vec2 xAxis;
    Vec2 yAxis;
    Vec2 origin;

    [[nodiscard]] Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    [[nodiscard]] Vec2 point(Vec2 v) const { return direction(v) + origin; }
  };

  /// Brings `placements_` up to date with the channels.
  void place() const;

  const SkeletonData& data_;
  std::vector<float> channels_;
  mutable std::vector<Placement> placements_;
  mutable bool placed_ = false;
};

}  // namespace engine
