/*
 * Hands the draw list one quad over the content box, built anew at each draw, so that a changed
 * size or colour shows at once.
 */
#include "engine/render/color_layer.h"

#include "engine/render/draw_list.h"

namespace engine {

ColorLayer::ColorLayer(Color color, Size size) {
  setCascadeColor(false);
  setCascadeOpacity(false);
  setColor(color);
  setOpacity(color.a);
  setContentSize(size);
}

void ColorLayer::draw(DrawList& list, const Transform& toWorld) {
  const Quad quad = makeQuad(Rect::of({}, contentSize()), {});
  list.addQuads(materialOf(nullptr), {&quad, 1}, toWorld, displayedColor());
}

}  // namespace engine
