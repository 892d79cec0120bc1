#pragma once

#include <string_view>

#include "engine/skeleton/skeleton_node.h"

/// The skeleton node of the world map, its popups and its reports. Nodes share their data and animate apart.
class PartsSkeletonAnimation : public engine::SkeletonNode {
 public:
  using SkeletonNode::SkeletonNode;

  /// Null for null data.
  [[nodiscard]] static engine::Ref<PartsSkeletonAnimation> createWithData(engine::SkeletonDataPtr data);
  /// From the skeleton cache; null when the files cannot be read.
  [[nodiscard]] static engine::Ref<PartsSkeletonAnimation> load(std::string_view key);
};
