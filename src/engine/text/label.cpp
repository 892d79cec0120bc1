/*
 * Keeps a text's layout in step with its style and draws it from meshes that are rebuilt when the
 * scale on the screen calls for it. A setter that changes the layout ends in layOut(), which
 * measures at once and marks the meshes as out of date. The next draw() that shows the text works
 * out the scale and has prepare() renew them. Colours are applied while drawing, so setTextColor()
 * needs no new layout.
 */
#include "engine/text/label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_mesh.h"

namespace engine {
namespace {

/// The font sizes, in pixels, between which glyphs are rasterised; beyond them they are stretched.
constexpr float kSmallestRaster = 4;
constexpr float kLargestRaster = 256;
/// How many frames a label's scale must hold still before its glyphs are rasterised for it.
constexpr int kFramesToSettle = 3;
/// Meanwhile, glyphs are stretched by up to this factor.
constexpr float kMostStretch = 2;

// The tolerance is a share of `right`, so a positive scale never matches a mesh scale of 0.
bool isSameScale(float left, float right) {
  return std::abs(left - right) <= 1e-4f * right;
}

Rect widened(const Rect& box, float margin) {
  return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

// With 2 pixels to a unit, an origin at 10.3 becomes 20.6 pixels, then 21, and so 10.5 units.
Transform snappedToPixels(Transform toWorld, float pixelScale) {
  toWorld.origin.x = std::round(toWorld.origin.x * pixelScale) / pixelScale;
  toWorld.origin.y = std::round(toWorld.origin.y * pixelScale) / pixelScale;
  return toWorld;
}

}  // namespace

struct Label::Typeset {
  /// Brings the meshes up to date for a frame in which one unit covers `scale` pixels.
  void prepare(float scale, float outlineWidth) {
    // The limits apply to the font size in pixels: for a font size of 20 the scale stays between
    // 0.2 and 12.8.
    scale = std::clamp(scale, kSmallestRaster / layout.fontSize(), kLargestRaster / layout.fontSize());
    const bool isMoving = lastScale > 0 && !isSameScale(scale, lastScale);
    // A moving frame sets 3 and still frames count 2, 1, 0, so the third still frame gets exact
    // meshes. The first frame has no earlier scale and counts as still.
    framesUntilSettled = isMoving ? kFramesToSettle : std::max(framesUntilSettled - 1, 0);
    lastScale = scale;

    if (framesUntilSettled > 0) {
      // Meshes that are out of date have scale 0 and fail this test, so a changed text is rebuilt
      // even while it moves.
      if (scale <= meshScale * kMostStretch && meshScale <= scale * kMostStretch) return;
      // A power of two makes the mesh last through much of the motion: at 2.9 it is built for 4,
      // which then serves from 2 to 8.
      scale = std::exp2(std::round(std::log2(scale)));
    }
    if (isSameScale(scale, meshScale)) return;
    meshScale = scale;
    fill = {layout, scale, 0};
    outline = outlineWidth > 0 ? TextMesh{layout, scale, outlineWidth} : TextMesh{};
  }

  TextLayout layout;
  TextMesh fill;
  TextMesh outline;
  float meshScale = 0;  ///< 0 while the meshes are out of date.
  float lastScale = 0;
  int framesUntilSettled = 0;
};

Size measureText(std::string_view text, const TextStyle& style) {
  return TextLayout{text, style}.textSize();
}

Label::Label(std::string_view text, TextStyle style)
    : text_(text), style_(std::move(style)), typeset_(std::make_unique<Typeset>()) {
  setAnchor({0.5f, 0.5f});
  layOut();
}

Label::~Label() = default;

void Label::setText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  layOut();
}

void Label::setStyle(TextStyle style) {
  if (style == style_) return;
  style_ = std::move(style);
  layOut();
}

template <typename T>
void Label::restyle(T TextStyle::*field, T value) {
  if (style_.*field == value) return;
  style_.*field = std::move(value);
  layOut();
}

void Label::setFont(std::string_view font) {
  restyle(&TextStyle::font, std::string{font});
}

void Label::setFontSize(float size) {
  restyle(&TextStyle::fontSize, size);
}

void Label::setTextColor(Color color) {
  style_.color = color;
}

void Label::setOutline(Color color, float width) {
  style_.outlineColor = color;
  restyle(&TextStyle::outlineWidth, width);
}

void Label::setAlignment(TextAlign align, TextVerticalAlign verticalAlign) {
  restyle(&TextStyle::align, align);
  restyle(&TextStyle::verticalAlign, verticalAlign);
}

void Label::setArea(Size area) {
  restyle(&TextStyle::area, area);
}

void Label::setOverflow(TextOverflow overflow) {
  restyle(&TextStyle::overflow, overflow);
}

Size Label::textSize() const {
  return typeset_->layout.textSize();
}

int Label::lineCount() const {
  return static_cast<int>(typeset_->layout.lines().size());
}

float Label::shownFontSize() const {
  return typeset_->layout.fontSize();
}

bool Label::overflows() const {
  return typeset_->layout.overflows();
}

Rect Label::caret() const {
  return typeset_->layout.caret();
}

void Label::layOut() {
  typeset_->layout = {text_, style_};
  // prepare() compares nothing but scales, so this reset is what carries new text, alignment or
  // outline width into the meshes.
  typeset_->meshScale = 0;
  setContentSize(typeset_->layout.boxSize());
}

void Label::draw(DrawList& list, const Transform& toWorld) {
  const TextLayout& layout = typeset_->layout;
  // prepare() divides by the font size, which must therefore be above 0 from here on.
  if (text_.empty() || layout.fontSize() <= 0 || displayedColor().a == 0) return;
  // Letters and their outline can reach past the box of the lines, hence the margin.
  if (!list.isVisible(widened(layout.extent(), layout.fontSize() + style_.outlineWidth), toWorld)) return;

  // The more enlarged axis decides, so that an uneven stretch does not blur the letters along it.
  const float scale = std::max(toWorld.xAxis.xy().length(), toWorld.yAxis.xy().length()) * list.pixelScale();
  typeset_->prepare(scale, style_.outlineWidth);
  // Snapping helps only where the pixels of the glyphs can coincide with those of the screen. A
  // label that is changing size or is tilted keeps its exact origin, as rounding would make it
  // move in jerks.
  const bool isSharp = isSameScale(scale, typeset_->meshScale) && toWorld.xAxis.y == 0;
  const Transform placed = isSharp ? snappedToPixels(toWorld, list.pixelScale()) : toWorld;
  const auto add = [&](const TextMesh& mesh, Color color) {
    for (const auto& run : mesh.runs()) {
      list.addQuads(materialOf(run.page.get()), run.quads, placed, color * displayedColor());
    }
  };

  // A text that fits is not clipped, so its outline may still stick out of the box.
  const bool clips = style_.overflow == TextOverflow::Clip && layout.overflows();
  if (clips) list.pushClip(Rect::of({}, layout.boxSize()), toWorld);
  // The outline's shape includes the letter itself, so the fill has to come after it.
  add(typeset_->outline, style_.outlineColor);
  add(typeset_->fill, style_.color);
  if (clips) list.popClip();
}

}  // namespace engine
