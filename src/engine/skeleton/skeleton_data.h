#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/animation.h"
#include "engine/skeleton/atlas.h"

namespace engine {

/// A bone of one `SkeletonData`, and so of every node that is made from it.
enum class BoneId : uint32_t {};

/// What a skeleton's files hold, shared by all its nodes. docs/skeletons.md describes the format.
///
/// A pose is a flat list of numbers, its channels: those of each bone, then those of each slot.
struct SkeletonData {
  enum BoneChannel : uint32_t { X, Y, Rotation, ScaleX, ScaleY, kBoneChannels };
  enum SlotChannel : uint32_t { Alpha, ImageIndex, kSlotChannels };
  static constexpr float kNoImage = -1;

  struct Bone {
    std::string name;
    std::optional<uint32_t> parent;  ///< Always an earlier bone.
  };
  struct Slot {
    std::string name;
    uint32_t bone = 0;
    bool additive = false;
  };
  struct Picture {
    std::string name;
    Rect box;  ///< In the space of the slot's bone.
    Rect region;
  };

  std::string file;
  AtlasPtr atlas;
  float scale = 1;
  std::vector<Bone> bones;
  std::vector<Slot> slots;  ///< From back to front.
  std::vector<Picture> images;
  std::vector<float> setupPose;
  std::map<std::string, SkeletonAnimation, std::less<>> animations;

  /// Reads a skeleton, `scale` times as large as its file says. A missing or damaged file is reported to the
  /// diagnostics and gives null, as does a null atlas.
  [[nodiscard]] static std::shared_ptr<const SkeletonData> load(std::string_view file, AtlasPtr atlas, float scale = 1);
  /// Reads `key`.json with `key`.atlas.
  [[nodiscard]] static std::shared_ptr<const SkeletonData> load(std::string_view key);

  [[nodiscard]] std::optional<BoneId> findBone(std::string_view name) const;
  [[nodiscard]] const SkeletonAnimation* findAnimation(std::string_view name) const;

  [[nodiscard]] static size_t firstChannelOfBone(size_t bone) { return bone * kBoneChannels; }
  [[nodiscard]] size_t firstChannelOfSlot(size_t slot) const {
    return bones.size() * kBoneChannels + slot * kSlotChannels;
  }
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace engine
