/*
 * Holds the channel values of one skeleton and derives from them where bones stand, what the slots
 * cover and which quads to draw. Changes only write channels and mark the placements stale. The
 * queries call place(), which recomputes all bones at most once per change, so several animations
 * can be applied in a row at the cost of one recomputation.
 */
#include "engine/skeleton/pose.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/draw_list.h"

namespace engine {

Pose::Pose(const SkeletonData& data) : data_(data), channels_(data.setupPose), placements_(data.bones.size()) {}

void Pose::reset() {
  channels_ = data_.setupPose;
  placed_ = false;
}

void Pose::reset(BoneId bone) {
  if (static_cast<size_t>(bone) >= placements_.size()) return;
  // Settles earlier changes with the old values first. The copy below leaves `placed_` set, so the
  // bone keeps its place until a later apply() or full reset() clears it.
  place();
  const size_t first = SkeletonData::firstChannelOfBone(static_cast<size_t>(bone));
  std::copy_n(&data_.setupPose[first], SkeletonData::kBoneChannels, &channels_[first]);
}

void Pose::apply(const SkeletonAnimation& animation, float time) {
  animation.apply(time, channels_);
  placed_ = false;
}

Vec2 Pose::position(BoneId bone) const {
  if (static_cast<size_t>(bone) >= placements_.size()) return {};
  place();
  return placements_[static_cast<size_t>(bone)].origin;
}

// One forward pass is enough because a parent comes before its children, so its placement is
// already current when a child reads it.
void Pose::place() const {
  if (placed_) return;
  placed_ = true;
  // Stands in as the parent of root bones, which is how the data's scale reaches the whole
  // skeleton.
  const Placement top{{data_.scale, 0}, {0, data_.scale}, {}};
  for (size_t index = 0; index < placements_.size(); ++index) {
    const float* local = &channels_[SkeletonData::firstChannelOfBone(index)];
    // The sign makes positive rotations clockwise with y up: 90 degrees turns the x axis to (0,
    // -1) and the y axis to (1, 0).
    const float angle = -toRadians(local[SkeletonData::Rotation]);
    const Vec2 along = angle == 0 ? Vec2{1, 0} : Vec2{std::cos(angle), std::sin(angle)};
    const auto parentIndex = data_.bones[index].parent;
    const Placement& parent = parentIndex ? placements_[*parentIndex] : top;
    placements_[index] = {parent.direction(along * local[SkeletonData::ScaleX]),
                          parent.direction(Vec2{-along.y, along.x} * local[SkeletonData::ScaleY]),
                          parent.point({local[SkeletonData::X], local[SkeletonData::Y]})};
  }
}

Rect Pose::drawnBox() const {
  place();
  // The limits start inside out, so if no slot is on show `low.x` stays above `high.x` and the
  // result is the empty rectangle.
  Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (size_t index = 0; index < data_.slots.size(); ++index) {
    const float* state = &channels_[data_.firstChannelOfSlot(index)];
    if (state[SkeletonData::Alpha] <= 0 || state[SkeletonData::ImageIndex] == SkeletonData::kNoImage) continue;
    const Placement& bone = placements_[data_.slots[index].bone];
    const Rect& box = data_.images[static_cast<size_t>(state[SkeletonData::ImageIndex])].box;
    // All four corners are needed, since a rotated or mirrored bone can make any of them the
    // extreme one.
    for (const Vec2 corner :
         {Vec2{box.x, box.y}, Vec2{box.maxX(), box.y}, Vec2{box.x, box.maxY()}, Vec2{box.maxX(), box.maxY()}}) {
      const Vec2 point = bone.point(corner);
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
  }
  return low.x > high.x ? Rect{} : Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

void Pose::draw(DrawList& list, const Material& material, const Transform& transform, Color tint) const {
  place();
  static std::vector<Quad> run;  // Neighbouring slots of one blend mode; kept so that drawing allocates nothing.
  Material runMaterial = material;
  const auto flush = [&] {
    if (!run.empty()) list.addQuads(runMaterial, run, transform, tint);
    run.clear();
  };

  for (size_t index = 0; index < data_.slots.size(); ++index) {
    const float* state = &channels_[data_.firstChannelOfSlot(index)];
    // Easing can overshoot 1, and 1.0875 * 255 would not fit the eight bits of the colour below.
    const float alpha = std::min(state[SkeletonData::Alpha], 1.0f);
    if (alpha <= 0 || state[SkeletonData::ImageIndex] == SkeletonData::kNoImage) continue;

    const SkeletonData::Slot& slot = data_.slots[index];
    // The pending run must go out before the blend changes, because flush() draws with
    // `runMaterial`. Slots that are normal, normal, additive, normal make three runs, which keeps
    // the order from back to front.
    if (const Blend blend = slot.additive ? Blend::Additive : material.blend; blend != runMaterial.blend) {
      flush();
      runMaterial.blend = blend;
    }
    const Placement& bone = placements_[slot.bone];
    const auto& [name, box, region] = data_.images[static_cast<size_t>(state[SkeletonData::ImageIndex])];
    const Color color = kWhite.withAlpha(static_cast<uint8_t>(alpha * 255));
    // Box y grows upwards but texture y grows downwards, so the top edge, maxY(), is paired with
    // `region.y`.
    run.push_back({{{Vec3{bone.point({box.x, box.maxY()})}, color, {region.x, region.y}},
                    {Vec3{bone.point({box.x, box.y})}, color, {region.x, region.maxY()}},
                    {Vec3{bone.point({box.maxX(), box.maxY()})}, color, {region.maxX(), region.y}},
                    {Vec3{bone.point({box.maxX(), box.y})}, color, {region.maxX(), region.maxY()}}}});
  }
  flush();
}

}  // namespace engine
