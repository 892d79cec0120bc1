#include "support/engine/hollow_texts.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include <fmt/format.h>

#include "engine/text/label.h"
#include "support/engine/driver.h"
#include "support/engine/screen_fit.h"

using namespace engine;

namespace {

/// Paper and its sand-coloured insets are light and nearly grey: about 0.86 to 0.98, with channels at most 40 apart.
/// The sky of the map is about 0.82 with channels 90 apart. Letters as light as the yellow of the main buttons, about
/// 0.79, or lighter, read hollow there.
constexpr float kLightAsPaper = 0.84f;
constexpr int kPaperTint = 48;
constexpr float kLightLetters = 0.75f;
constexpr int kNear = 24;
/// How much a letter seen plainly changes when written in black instead: far more than a frame drawn again differs by
/// its last bit, or than a text behind a see-through panel or a heavy darkness changes what is seen.
constexpr int kSeenChange = 96;
/// How far short of the letters' box, in font sizes, the seen letters may stop on a side that nothing hides, as the
/// room above small letters and below the line leaves them.
constexpr float kHiddenSide = 0.5f;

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

/// Pixels of a picture, rows from the top; right and bottom are past the end.
struct PixelBox {
  int left, right, top, bottom;
};

PixelBox pixelsOf(const Image& picture, const Rect& box) {
  const PixelSize size = picture.size();
  return {.left = std::max(0, static_cast<int>(box.x)),
          .right = std::min(size.width, static_cast<int>(box.maxX())),
          .top = std::max(0, static_cast<int>(size.height - box.maxY())),
          .bottom = std::min(size.height, static_cast<int>(size.height - box.y))};
}

/// Where in the text's box the two pictures differ plainly: the letters that are seen. Nothing when the text is hidden
/// whole, by what is drawn after it or by a clip.
std::optional<PixelBox> seenLetters(const Image& before, const Image& after, const PixelBox& box) {
  std::optional<PixelBox> seen;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const Color was = before.at(x, y);
      const Color is = after.at(x, y);
      if (std::max({std::abs(was.r - is.r), std::abs(was.g - is.g), std::abs(was.b - is.b)}) < kSeenChange) continue;
      if (!seen) seen = PixelBox{x, x + 1, y, y + 1};
      seen->left = std::min(seen->left, x);
      seen->right = std::max(seen->right, x + 1);
      seen->bottom = y + 1;
    }
  }
  return seen;
}

/// The part of the text's box that is seen: all of it, but for the sides on which a cover hides some of its letters.
std::optional<PixelBox> seenPart(const Image& before, const Image& after, const Label& text) {
  const PixelBox box = pixelsOf(before, text.worldBounds());
  const auto seen = seenLetters(before, after, box);
  if (!seen) return std::nullopt;
  const PixelBox letters = pixelsOf(before, text.worldTransform().bounds(lettersOf(text)));
  const float height = text.contentSize().height;
  const float scale = height > 0 ? text.worldBounds().height / height : 1;
  const auto slack = static_cast<int>(kHiddenSide * text.style().fontSize * scale);
  return PixelBox{.left = seen->left > letters.left + slack ? seen->left : box.left,
                  .right = seen->right < letters.right - slack ? seen->right : box.right,
                  .top = seen->top > letters.top + slack ? seen->top : box.top,
                  .bottom = seen->bottom < letters.bottom - slack ? seen->bottom : box.bottom};
}

/// Whether most of the picture in the box, leaving out the letters and their outline, is as light as paper; or whether
/// the box is mostly of the letters' own colour, as a white text on a white row is.
bool standsOnPaper(const Image& picture, const PixelBox& box, Color letters, Color outline) {
  int all = 0;
  int likeLetters = 0;
  int around = 0;
  int paper = 0;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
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

bool meet(const PixelBox& a, const PixelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

/// Of texts whose boxes do not meet, those whose seen letters stand on paper.
std::vector<const Label*> seenOnPaper(Driver& driver, const Image& picture, const std::vector<Label*>& texts) {
  std::vector<Color> colors;
  for (Label* text : texts) {
    colors.push_back(text->color());
    text->setColor(kBlack);
  }
  const Image inked = driver.capture();
  for (size_t index = 0; index < texts.size(); ++index) texts[index]->setColor(colors[index]);

  std::vector<const Label*> found;
  for (const Label* text : texts) {
    const auto seen = seenPart(picture, inked, *text);
    if (!seen) continue;
    // The node's own colour tints both the letters and their outline.
    const Color letters = text->style().color * text->displayedColor();
    const Color outline = text->style().outlineColor * text->displayedColor();
    if (standsOnPaper(picture, *seen, letters, text->style().outlineWidth > 0 ? outline : letters)) {
      found.push_back(text);
    }
  }
  return found;
}

}  // namespace

std::vector<std::string> hollowTexts(Driver& driver, Node& screen) {
  const Image picture = driver.capture();
  std::vector<Label*> light;
  const std::function<void(Node&)> search = [&](Node& node) {
    if (!node.isVisible() || node.opacity() == 0) return;
    if (auto* text = dynamic_cast<Label*>(&node)) {
      if (!text->text().empty() && lightness(text->style().color * text->displayedColor()) > kLightLetters) {
        light.push_back(text);
      }
    }
    for (Node* child : node.children()) search(*child);
  };
  if (screen.isVisibleInTree()) search(screen);
  std::vector<std::string> hollow;
  if (light.empty()) return hollow;

  // What of each text is seen is where writing it in black changes the picture. Texts whose boxes meet are written
  // in black in turn, so that each change is of one text.
  std::vector<std::vector<Label*>> turns;
  for (Label* text : light) {
    const PixelBox box = pixelsOf(picture, text->worldBounds());
    const auto apart = [&](const std::vector<Label*>& turn) {
      return std::ranges::none_of(
          turn, [&](const Label* other) { return meet(box, pixelsOf(picture, other->worldBounds())); });
    };
    const auto turn = std::ranges::find_if(turns, apart);
    if (turn == turns.end()) {
      turns.push_back({text});
    } else {
      turn->push_back(text);
    }
  }
  for (const std::vector<Label*>& turn : turns) {
    for (const Label* text : seenOnPaper(driver, picture, turn)) {
      hollow.push_back(fmt::format("\"{}\" ({})", text->text(), text->path()));
    }
  }
  return hollow;
}
