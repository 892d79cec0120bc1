/*
 * Walks through the laid-out letters, fetches each glyph from the atlas at its size in pixels and
 * adds a quad, scaled back to layout units, to the run of its page.
 */
#include "engine/text/text_mesh.h"

#include <cmath>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

/// Small letters are rasterised at several places within a pixel, which keeps their spacing even.
constexpr float kSmallLetterSize = 28;
constexpr float kSmallLetterPenStep = 0.25f;
constexpr float kSizeStep = 0.5f;

float roundTo(float value, float step) {
  return std::round(value / step) * step;
}

}  // namespace

TextMesh::TextMesh(const TextLayout& layout, float scale, float outlineWidth) {
  GlyphLook look{roundTo(layout.fontSize() * scale, kSizeStep), roundTo(outlineWidth * scale, kSizeStep)};
  const float penStep = look.size <= kSmallLetterSize ? kSmallLetterPenStep : 1;
  for (const auto& line : layout.lines()) {
    Vec2 pen = line.pen;
    for (const auto& letter : layout.lettersOf(line)) {
      // A small letter at 10.3 pixels goes to 10.25, which is pixel 10 and shift 0.25. Larger ones
      // get whole pixels and shift 0, so one bitmap serves every position.
      const float penX = roundTo(pen.x * scale, penStep);
      const Vec2 pixel{std::floor(penX), std::round(pen.y * scale)};
      // The pen itself stays unrounded, so errors do not add up, and it moves before the check
      // below so that spaces count.
      pen.x += letter.glyph->advance * layout.fontSize();
      look.shift = penX - pixel.x;

      const auto& entry = GlyphAtlas::instance().find(*letter.glyph, look);
      if (!entry.page) continue;
      if (runs_.empty() || runs_.back().page != entry.page) runs_.push_back({entry.page});
      const Rect box = Rect::of((pixel + entry.box.origin()) / scale, entry.box.size() / scale);
      runs_.back().quads.push_back(makeQuad(box, entry.region));
    }
  }
}

}  // namespace engine
