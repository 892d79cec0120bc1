#pragma once

#include <string>

#include "engine/scene/geometry.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Center, Bottom };

/// What becomes of text that does not fit its area.
enum class TextOverflow {
  Show,
  Clip,
  Shrink,  ///< The font gets smaller until the text fits, down to half its size.
};

/// All that decides how a text looks, so that a look can be copied as one value.
struct TextStyle {
  static constexpr const char* kDefaultFont = "NotoSans-Bold.ttf";

  /// A font file among the game's files or else among the system's fonts. Hangul falls back on a font that has it.
  std::string font = kDefaultFont;
  float fontSize = 20;
  Color color = kWhite;
  Color outlineColor = kBlack;
  /// The outline lies outside the letters and does not count in any size.
  float outlineWidth = 0;
  /// The distance between lines, in font sizes.
  float lineHeight = 1.25f;
  TextAlign align = TextAlign::Left;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
  /// The box of the text. A width or height of 0 follows the text.
  Size area;
  /// Whether lines break at the area's width, if it has one.
  bool wraps = true;
  TextOverflow overflow = TextOverflow::Show;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
