#pragma once

#include <memory>

#include "engine/layout/box.h"

namespace engine::layout {

/// An arranged layout as a flat list of nodes to make, with nothing left to work out.
class Blueprint {
 public:
  /// Of an empty layout.
  Blueprint() = default;
  /// The timeline ends at the last key, unless `lastFrame` is given.
  Blueprint(const Box& root, std::optional<int> lastFrame);

  [[nodiscard]] Ref<Node> instantiate(Layouts::Samples samples) const;
  [[nodiscard]] std::shared_ptr<const Animation> animation() const { return animation_; }
  [[nodiscard]] Rect bounds() const { return bounds_; }

 private:
  struct Step {
    size_t parent;  ///< 0 is the root, and n the node of step n - 1.
    Recipe recipe;
    NodeSettings settings;
    Size size;
    Vec2 position;
    Vec2 anchor;
    bool isAnimated;
  };

  void addChildren(const Box& box, size_t parent);
  void addMotion(const Box& box, Vec2 position);

  std::vector<Step> steps_;
  std::shared_ptr<Animation> animation_ = std::make_shared<Animation>();
  Rect bounds_;
  Size contentSize_;
};

}  // namespace engine::layout
