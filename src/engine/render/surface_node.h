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

}  // namespace engine
