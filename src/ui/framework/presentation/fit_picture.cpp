/*
 * Scales each sprite directly under the holder by the smaller of its two ratios, so that both
 * sides fit: 200x100 in a 50x50 holder gets 0.25.
 */
#include "ui/framework/presentation/fit_picture.h"

#include <algorithm>

#include "engine/render/sprite.h"

void fitPictures(engine::Node* holder) {
  if (!holder) return;
  const engine::Size room = holder->contentSize();
  for (engine::Node* child : holder->children()) {
    auto* picture = dynamic_cast<engine::Sprite*>(child);
    const engine::Size size = picture ? picture->contentSize() : engine::Size{};
    // Also skips children that are not sprites, and guards the divisions below.
    if (size.width <= 0 || size.height <= 0) continue;
    picture->setScale(std::min(room.width / size.width, room.height / size.height));
  }
}
