/*
 * Turns places in an untrimmed picture, y up, into texture coordinates, v down, and builds
 * untrimmed frames.
 */
#include "engine/render/sprite_frame.h"

namespace engine {

Vec2 SpriteFrame::uvAt(Vec2 point) const {
  const Size whole = texture->size();
  // With a region at y 10, 20 high, no offset and a texture 100 high, y 0 gives v 0.3 and y 20
  // gives v 0.1.
  return {(rect.x + point.x - offset.x) / whole.width, (rect.maxY() - point.y + offset.y) / whole.height};
}

Rect SpriteFrame::regionOf(const Rect& part) const {
  const Size whole = texture->size();
  return Rect::of(uvAt({part.x, part.maxY()}), {part.width / whole.width, part.height / whole.height});
}

SpriteFramePtr SpriteFrame::of(TexturePtr texture) {
  if (!texture) return nullptr;
  // Measured before the texture is moved away.
  const Rect whole = Rect::of({}, texture->size());
  return of(std::move(texture), whole);
}

SpriteFramePtr SpriteFrame::of(TexturePtr texture, const Rect& rect) {
  if (!texture) return nullptr;
  return std::make_shared<const SpriteFrame>(SpriteFrame{std::move(texture), rect, rect.size(), {}});
}

}  // namespace engine
