#include "support/engine/hollow_texts.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "engine/text/label.h"
#include "support/engine/driver.h"

using namespace engine;

namespace {

/// Paper and its sand-coloured insets are light and nearly grey: about 0.86 to 0.98, with channels at most 40 apart.
/// The sky of the map is about 0.82 with channels 90 apart. Letters as light as the yellow of the main buttons, about
/// 0.79, or lighter, read hollow there.
constexpr float kLightAsPaper = 0.84f;
constexpr int kPaperTint = 48;
constexpr float kLightLetters = 0.75f;
constexpr int kNear = 24;

float lightness(Color color) {
  return (0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b) / 255;
}

bool isPaper(Color color) {
  const int tint = std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
  return lightness(color) > kLightAsPaper && tint < kPaperTint;
}

bool near(Color a, Color b) {
  return std::abs(a.r - b.r) < kNear && std::abs(a.g - b.g) < kNear && std::abs(a.b - b.b) < kNear;
}

/// Whether most of the picture in the text's box, leaving out its letters and their outline, is as light as paper; or
/// whether the box is mostly of the letters' own colour, as a white text on a white row is.
bool standsOnPaper(const Image& picture, const Label& text, Color letters, Color outline) {
  const Rect box = text.worldBounds();
  const PixelSize size = picture.size();
  const int left = std::max(0, static_cast<int>(box.x));
  const int right = std::min(size.width, static_cast<int>(box.maxX()));
  const int top = std::max(0, static_cast<int>(size.height - box.maxY()));
  const int bottom = std::min(size.height, static_cast<int>(size.height - box.y));
  int all = 0;
  int likeLetters = 0;
  int around = 0;
  int paper = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const Color pixel = picture.at(x, y);
      ++all;
      if (near(pixel, letters)) {
        ++likeLetters;
      } else if (!near(pixel, outline)) {
        ++around;
        paper += isPaper(pixel);
      }
    }
  }
  return (around > 0 && paper * 2 > around) || (isPaper(letters) && likeLetters * 2 > all);
}

}  // namespace

std::vector<std::string> hollowTexts(Driver& driver, const Node& screen) {
  const Image picture = driver.capture();
  std::vector<std::string> hollow;
  const std::function<void(const Node&)> search = [&](const Node& node) {
    if (!node.isVisible() || node.opacity() == 0) return;
    if (const auto* text = dynamic_cast<const Label*>(&node)) {
      // The node's own colour tints both the letters and their outline.
      const Color letters = text->style().color * text->displayedColor();
      const Color outline = text->style().outlineColor * text->displayedColor();
      if (!text->text().empty() && lightness(letters) > kLightLetters &&
          standsOnPaper(picture, *text, letters, text->style().outlineWidth > 0 ? outline : letters)) {
        hollow.push_back(fmt::format("\"{}\" ({})", text->text(), text->name()));
      }
    }
    for (const Node* child : node.children()) search(*child);
  };
  search(screen);
  return hollow;
}
