#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Shows its children only within the shape that a stencil node draws or, without one, within its content size.
class ClippingNode : public Node {
 public:
  /// The stencil stands in this node's space but is not its child. Only its geometry counts, not its colours.
  explicit ClippingNode(Node* stencil = nullptr) : stencil_(stencil) {}

  void visit(DrawList& list, const Transform& parentToWorld) override;

 private:
  Ref<Node> stencil_;
};

}  // namespace engine
