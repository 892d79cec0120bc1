/*
 * Lays a touch area over a march's figure, at 0.8 of its width and height.
 */
#include "world/map/quads/ani_move_char.h"

#include <utility>

void AniMoveChar::TouchInit(engine::Widget::TouchCallback callback) {
  constexpr float kTouchShare = 0.8f;
  auto* area = add<engine::Widget>(contentSize() * kTouchShare);
  area->setName("march_figure");
  area->setTouchEnabled(true);
  area->setTouchCallback(std::move(callback));
}
