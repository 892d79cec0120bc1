#pragma once

#include "engine/render/surface_node.h"

namespace engine {

/// Fills its content size with the node's colour and opacity, which at first do not pass on to its children. It is
/// anchored at its lower left corner.
class ColorLayer : public SurfaceNode {
 public:
  /// The colour's alpha becomes the node's opacity.
  ColorLayer(Color color, Size size);

  void draw(DrawList& list, const Transform& toWorld) override;
};

}  // namespace engine
