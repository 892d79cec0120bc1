/*
 * Turns text into letters with glyphs, breaks them into lines and places the lines in a box with y
 * up. Decoding happens once, while line breaking is repeated for each smaller font size that is
 * tried; this works because advances are kept in font sizes. Placing comes last, as it needs the
 * final sizes. Even an empty text has one line, on which the widths and the caret rely.
 */
#include "engine/text/text_layout.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace engine {
namespace {

/// How far below the middle of a line its baseline is, in font sizes: this centres capitals and digits.
constexpr float kBaselineDrop = 0.36f;
constexpr float kSmallestShrink = 0.5f;
constexpr float kShrinkStep = 0.5f;

/// Left and top come first in their enumerations, and the centre is half-way.
template <class Align>
float shareBefore(Align align) {
  return static_cast<float>(align) / 2;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : fontSize_(style.fontSize) {
  if (!text.empty()) decode(text, Font::named(style.font));
  breakLines(style);
  const float smallest = style.overflow == TextOverflow::Shrink ? style.fontSize * kSmallestShrink : style.fontSize;
  // A size of 20 goes through 19.5, 19 and so on, to 10 at the least. A word cut in two counts as
  // not fitting. Without Shrink, `smallest` is the full size and the loop does not run.
  while ((overflows_ || splitsWord_) && fontSize_ - kShrinkStep >= smallest) {
    fontSize_ -= kShrinkStep;
    breakLines(style);
  }
  place(style);
}

void TextLayout::decode(std::string_view text, Font& font) {
  std::string mended;
  if (!utf8::is_valid(text.begin(), text.end())) {
    // The line feed ends a sequence that was cut short, which would otherwise be an error.
    const std::string closed = std::string{text} + '\n';
    utf8::replace_invalid(closed.begin(), closed.end(), std::back_inserter(mended));
    mended.pop_back();
    text = mended;
  }
  letters_.reserve(text.size());
  for (auto next = text.begin(); next != text.end();) {
    char32_t code = utf8::unchecked::next(next);
    if (code == '\t') code = ' ';
    if (code == '\n') letters_.push_back({code});
    // Control characters below the space are dropped, among them "\r", so "\r\n" breaks a line
    // once.
    if (code >= ' ') letters_.push_back({code, &font.glyph(code)});
  }
}

void TextLayout::breakLines(const TextStyle& style) {
  const Size area = style.area;
  const float maxWidth = style.wraps && area.width > 0 ? area.width : std::numeric_limits<float>::infinity();
  lines_.clear();
  splitsWord_ = false;
  // The end itself is a valid start: it gives an empty text its line, and a text that ends in "\n"
  // an empty last one.
  for (size_t first = 0; first <= letters_.size();) first = addLine(first, maxWidth);

  const float widest = std::ranges::max(lines_, {}, &Line::width).width;
  const float height = static_cast<float>(lines_.size()) * fontSize_ * style.lineHeight;
  textSize_ = {std::ceil(widest), std::ceil(height)};
  boxSize_ = {area.width > 0 ? area.width : textSize_.width, area.height > 0 ? area.height : textSize_.height};
  // A side that follows the text was rounded up from it and so cannot overflow.
  overflows_ = !letters_.empty() && (widest > boxSize_.width || height > boxSize_.height);
}

size_t TextLayout::addLine(size_t first, float maxWidth) {
  Line line{first};
  // The line up to its last gap between words, and where the next line would then start.
  std::optional<Line> upToGap;
  size_t afterGap = 0;

  size_t index = first;
  for (; index < letters_.size() && letters_[index].glyph; ++index) {
    const char32_t code = letters_[index].code;
    const float advance = letters_[index].glyph->advance * fontSize_;
    if (code == ' ') {
      // Taken at the first space after a word, so the spaces do not widen a wrapped line;
      // `afterGap` moves on past all of them. In "ab  cd" the line is "ab" and the next starts at
      // "c".
      if (line.count > 0 && letters_[index - 1].code != ' ') upToGap = line;
      afterGap = index + 1;
    } else if (line.width + advance > maxWidth && line.count > 0) {
      // Without a gap the word itself is cut. A letter wider than the area still gets a line, as
      // the test needs a letter before it, so every call makes headway.
      splitsWord_ |= !upToGap;
      lines_.push_back(upToGap.value_or(line));
      return upToGap ? afterGap : index;
    }
    ++line.count;
    // Spaces at the end stop at the edge instead of making the text overflow.
    line.width = code == ' ' ? std::min(line.width + advance, maxWidth) : line.width + advance;
    // A line may break after a hyphen, but not after one that begins the line or follows a space,
    // as in "-5".
    if (code == '-' && line.count > 1 && letters_[index - 1].code != ' ') {
      upToGap = line;
      afterGap = index + 1;
    }
  }
  lines_.push_back(line);
  // Steps over the line break, or past the end after the last line.
  return index + 1;
}

void TextLayout::place(const TextStyle& style) {
  const float lineHeight = fontSize_ * style.lineHeight;
  const float height = static_cast<float>(lines_.size()) * lineHeight;
  const auto leftOf = [&](float width) { return (boxSize_.width - width) * shareBefore(style.align); };
  // For a box 100 high and lines of 50, this gives 100, 75 or 50 for top, centre and bottom.
  float top = boxSize_.height - (boxSize_.height - height) * shareBefore(style.verticalAlign);
  extent_ = {leftOf(textSize_.width), top - height, textSize_.width, height};
  for (Line& line : lines_) {
    line.pen = {leftOf(line.width), top - lineHeight / 2 - kBaselineDrop * fontSize_};
    top -= lineHeight;
  }
  // The loop has left `top` at the lower edge of the last line.
  caret_ = {lines_.back().pen.x + lines_.back().width, top, 0, lineHeight};
}

}  // namespace engine
