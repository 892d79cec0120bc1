#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/image.h"

namespace engine {

class Typeface;

/// A letter's shape in some typeface.
struct Glyph {
  const Typeface* typeface = nullptr;  ///< Null when the system has no font at all.
  uint32_t index = 0;
  float advance = 0;  ///< In font sizes.
};

/// How a glyph is to be rasterised, in pixels.
struct GlyphLook {
  float size = 0;
  float outlineWidth = 0;  ///< Above 0 for the shape widened by its outline.
  float shift = 0;         ///< How far right of a pixel's edge the pen is.

  // NOLINTNEXTLINE(modernize-use-nullptr): this clang reads the defaulted comparison as comparing with 0.
  auto operator<=>(const GlyphLook&) const = default;
};

struct GlyphBitmap {
  PixelSize size;
  int left = 0;  ///< From the pen to the bitmap's left and top edges, y up.
  int top = 0;
  std::vector<uint8_t> coverage;
};

/// Empty for a glyph with no shape, such as the space.
[[nodiscard]] GlyphBitmap rasterize(const Glyph& glyph, const GlyphLook& look);

/// A font file, backed by the system's other fonts for the letters that it lacks. Game thread only.
class Font {
 public:
  /// Looks among the game's files and then among the system's fonts. A miss is reported to the diagnostics, and all
  /// the letters of such a font come from the others.
  [[nodiscard]] static Font& named(std::string_view file);

  explicit Font(const Typeface* typeface) : typeface_(typeface) {}

  [[nodiscard]] const Glyph& glyph(char32_t letter);

 private:
  const Typeface* typeface_;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
