/*
 * Draws a picture as up to nine quads, so that its borders keep their size while the middle
 * stretches. Each axis is cut into three bands that pair a stretch of the picture with a stretch
 * of the content box. The bands are trimmed to the part of the picture that was kept, and each row
 * is then crossed with each column. The quads go to the draw list in one call.
 */
#include "engine/render/nine_slice.h"

#include <algorithm>
#include <array>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// A stretch of one axis of the picture, and where it is shown.
struct Band {
  float source = 0;
  float sourceLength = 0;
  float target = 0;
  float targetLength = 0;

  /// What is left of the band when only the stretch from `low` to `high` of the picture exists.
  [[nodiscard]] Band within(float low, float high) const {
    if (source >= low && source + sourceLength <= high) return *this;
    const float start = std::max(source, low);
    const float length = std::min(source + sourceLength, high) - start;
    if (length <= 0) return {};
    // `sourceLength` is positive here, as the length left cannot exceed it. A band 10..30 shown at
    // 100..160 with `low` at 15 has a stretch of 3 and becomes 15..30 shown at 115..160.
    const float stretch = targetLength / sourceLength;
    return {start, length, target + (start - source) * stretch, length * stretch};
  }
};

std::array<Band, 3> cut(float sourceLength, float targetLength, float first, float last) {
  const float borders = first + last;
  // Borders of 20 and 20 in a target of 30 shrink by 0.75 to 15 each, which leaves nothing for the
  // middle.
  const float shrink = borders > targetLength ? targetLength / borders : 1;
  return {{{0, first, 0, first * shrink},
           {first, sourceLength - borders, first * shrink, targetLength - borders * shrink},
           {sourceLength - last, last, targetLength - last * shrink, last * shrink}}};
}

}  // namespace

SliceBorders NineSlice::borders() const {
  const Size third = frame() ? frame()->size / 3 : Size{};
  return borders_.value_or(SliceBorders{third.width, third.height, third.width, third.height});
}

void NineSlice::draw(DrawList& list, const Transform& toWorld) {
  const Size size = contentSize();
  if (!frame() || size.empty()) return;
  const SpriteFrame& picture = *frame();
  const Rect kept = picture.keptBox();
  const SliceBorders edges = borders();

  std::array<Quad, 9> quads;
  size_t count = 0;
  // The bottom comes first, as y grows upwards in the picture's box and in the target.
  for (const Band& wholeRow : cut(picture.size.height, size.height, edges.bottom, edges.top)) {
    const Band row = wholeRow.within(kept.y, kept.maxY());
    for (const Band& wholeColumn : cut(picture.size.width, size.width, edges.left, edges.right)) {
      const Band column = wholeColumn.within(kept.x, kept.maxX());
      const Rect box{column.target, row.target, column.targetLength, row.targetLength};
      // Drops bands of no length, such as borders of 0, a squeezed-out middle or a stretch outside
      // the kept box.
      if (box.empty()) continue;
      quads[count++] =
          makeQuad(box, picture.regionOf({column.source, row.source, column.sourceLength, row.sourceLength}));
    }
  }
  list.addQuads(materialOf(picture.texture.get()), {quads.data(), count}, pictureToWorld(toWorld, size),
                displayedColor());
}

}  // namespace engine
