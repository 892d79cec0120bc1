#pragma once

#include "engine/scene/node.h"
#include "engine/scene/ref.h"

/// Draws its one child, a copy of what a node shows, in that node's pose: each time it is drawn it moves as far as the
/// node has moved since it was made, and every part below the copy takes the place of the same part below the node, as
/// a layout's keys or a scrolled map leave them. Once the node is gone the copy holds its last pose.
class PoseCopy final : public engine::Node {
 public:
  explicit PoseCopy(engine::Node& original) : original_(&original), start_(original.position3D()) {}

  void visit(engine::DrawList& list, const engine::Transform& parentToWorld) override;

 private:
  engine::Weak<engine::Node> original_;
  engine::Vec3 start_;
};
