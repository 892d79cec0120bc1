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

  /// The part of the untrimmed picture that the region holds, y up.
  [[nodiscard]] Rect keptBox() const { return Rect::of(offset, rect.size()); }
  /// The texture coordinates of a point of the untrimmed picture, y up.
  [[nodiscard]] Vec2 uvAt(Vec2 point) const;
  /// The region that holds a part of the untrimmed picture, in texture coordinates as `makeQuad` takes them.
  [[nodiscard]] Rect regionOf(const Rect& part) const;

  /// The whole of a texture; null for a null texture.
  [[nodiscard]] static std::shared_ptr<const SpriteFrame> of(TexturePtr texture);
  /// An untrimmed region of a texture.
  [[nodiscard]] static std::shared_ptr<const SpriteFrame> of(TexturePtr texture, const Rect& rect);
};

using SpriteFramePtr = std::shared_ptr<const SpriteFrame>;

}  // namespace engine
