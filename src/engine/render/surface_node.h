#pragma once

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/scene/node.h"

namespace engine {

/// A node that draws something of its own, with a shader and a blend mode. Neither passes on to its children.
class SurfaceNode : public Node {
 public:
  /// Null gives the plain look.
  void setShader(ShaderStatePtr shader) { shader_ = std::move(shader); }
  [[nodiscard]] const ShaderStatePtr& shader() const { return shader_; }
  void setBlend(Blend blend) { blend_ = blend; }
  [[nodiscard]] Blend blend() const { return blend_; }

 protected:
  [[nodiscard]] Material materialOf(Texture* texture) const { return {texture, shader_.get(), blend_}; }

 private:
  ShaderStatePtr shader_;
  Blend blend_ = Blend::Normal;
};

/// The box, in the node's own space, around the pictures and words that it and its visible subtree draw; empty when
/// they draw nothing. The frames that only hold them do not count.
[[nodiscard]] Rect drawnBox(const Node& node);

}  // namespace engine
