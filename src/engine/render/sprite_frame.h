#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/scene/geometry.h"

namespace engine {

/// A picture as a region of a texture. A sheet may have trimmed transparent margins off it.
struct SpriteFrame {
  TexturePtr texture;
  Rect rect;    ///< The region, in pixels from the texture's top left corner.
  Size size;    ///< The picture's size before trimming.
  Vec2 offset;  ///< The region's lower left corner within the untrimmed picture, y up.

  /// The whole of a texture; null for a null texture.
  [[nodiscard]] static std::shared_ptr<const SpriteFrame> of(TexturePtr texture);
  /// An untrimmed region of a texture.
  [[nodiscard]] static std::shared_ptr<const SpriteFrame> of(TexturePtr texture, const Rect& rect);
};

using SpriteFramePtr = std::shared_ptr<const SpriteFrame>;

}  // namespace engine
