#pragma once

#include "engine/render/sprite.h"

namespace engine {

/// A sprite whose picture is a snapshot of other nodes. It starts out transparent.
class RenderTexture : public Sprite {
 public:
  RenderTexture(int width, int height, PixelFormat format = PixelFormat::Rgba8888);

  /// Replaces the picture by the node as it is now, as though the texture's lower left corner were the origin of the
  /// node's parent. The node may change or go right afterwards. This works at any time, also during a frame's walk.
  void capture(Node& node);
  /// Makes the picture transparent.
  void clear();

  void draw(DrawList& list, const Transform& toWorld) override;

 private:
  /// Empties the drawing behind the texture, ready to be filled.
  DrawList& restartDrawing();

  TexturePtr canvas_;
  bool capturing_ = false;
};

}  // namespace engine
