#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/text_style.h"

namespace engine {

/// A text broken into lines and placed in its box, whose lower left corner is the origin.
class TextLayout {
 public:
  struct Letter {
    char32_t code = 0;
    const Glyph* glyph = nullptr;  ///< Null for a line break.
  };

  struct Line {
    size_t first = 0;
    size_t count = 0;
    float width = 0;
    Vec2 pen;  ///< The left end of the baseline.
  };

  TextLayout() = default;
  /// Bytes that are not UTF-8 show as the replacement character.
  TextLayout(std::string_view text, const TextStyle& style);

  [[nodiscard]] std::span<const Line> lines() const { return lines_; }
  [[nodiscard]] std::span<const Letter> lettersOf(const Line& line) const {
    return std::span{letters_}.subspan(line.first, line.count);
  }
  [[nodiscard]] float fontSize() const { return fontSize_; }
  [[nodiscard]] Size textSize() const { return textSize_; }
  [[nodiscard]] Size boxSize() const { return boxSize_; }
  [[nodiscard]] bool overflows() const { return overflows_; }
  /// The box around the lines, which may stick out of the text's own box.
  [[nodiscard]] Rect extent() const { return extent_; }
  [[nodiscard]] Rect caret() const { return caret_; }

 private:
  void decode(std::string_view text, Font& font);
  void breakLines(const TextStyle& style);
  /// Adds the line that starts at a letter and gives the start of the next, which is past the end after the last.
  size_t addLine(size_t first, float maxWidth);
  void place(const TextStyle& style);

  std::vector<Letter> letters_;
  std::vector<Line> lines_;
  float fontSize_ = 0;
  Size textSize_;
  Size boxSize_;
  Rect extent_;
  Rect caret_;
  bool overflows_ = false;
  bool splitsWord_ = false;
};

}  // namespace engine
