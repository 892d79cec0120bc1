/*
 * Paints a rectangle over the panel's whole size, unless the fill is fully transparent.
 */
#include "engine/widgets/panel.h"

#include "engine/render/draw_list.h"

namespace engine {

void Panel::draw(DrawList& list, const Transform& toWorld) {
  if (fill_.a > 0) list.addRect(Rect::of({}, contentSize()), toWorld, fill_ * displayedColor());
}

}  // namespace engine
