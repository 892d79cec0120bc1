/*
 * Turns letters into glyphs, and glyphs into bitmaps of coverage. `Font::named` opens a typeface
 * once per name, `Font::glyph` picks the typeface for a letter and remembers the answer, and
 * `rasterize` draws the glyph at a size, with an outline if asked. All of them share the one
 * `Typefaces` object with its FreeType library, stroker and open faces. `rasterize` changes the
 * size of a shared face and the settings of the shared stroker, so calls must not overlap between
 * threads.
 */
#include "engine/text/font.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/core/diagnostics.h"
#include "engine/storage/files.h"
#include "engine/text/system_fonts.h"

namespace engine {

/// One open font file.
class Typeface {
 public:
  explicit Typeface(FT_Face face) : face_(face) {}

  [[nodiscard]] FT_Face face() const { return face_; }
  // FreeType gives index 0 to a letter that the face does not map.
  [[nodiscard]] bool has(char32_t letter) const { return FT_Get_Char_Index(face_, letter) != 0; }

  /// The glyph for a letter that it lacks is an empty box.
  [[nodiscard]] Glyph glyph(char32_t letter) const {
    const FT_UInt index = FT_Get_Char_Index(face_, letter);
    FT_Fixed advance = 0;
    FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance);
    // Unscaled advances are in font units, so this one is a fraction of the em: 1024 units of 2048
    // give 0.5, which is 10 pixels at size 20.
    return {this, index, static_cast<float>(advance) / static_cast<float>(face_->units_per_EM)};
  }

 private:
  FT_Face face_;
};

namespace {

/// Owns FreeType, which in turn owns the faces.
class Typefaces {
 public:
  static Typefaces& instance() {
    static Typefaces typefaces;
    return typefaces;
  }

  [[nodiscard]] FT_Stroker stroker() const { return stroker_; }

  /// Null when there is no such file, or it is no scalable font.
  const Typeface* open(const std::optional<std::string>& path) {
    if (!path) return nullptr;
    if (const auto known = byPath_.find(*path); known != byPath_.end()) return &known->second;
    FT_Face face = nullptr;
    if (FT_New_Face(library_, path->c_str(), 0, &face) != 0) return nullptr;
    // Map nodes do not move, so the pointer handed out here, which glyphs and fonts keep, stays
    // valid as more files are opened.
    if (FT_IS_SCALABLE(face)) return &byPath_.try_emplace(*path, face).first->second;
    FT_Done_Face(face);
    return nullptr;
  }

  const Typeface* fallbackFor(char32_t letter) {
    // Fonts that have already helped out are asked first, which spares the search through the
    // system's fonts.
    const auto known = std::ranges::find_if(fallbacks_, [letter](const Typeface* other) { return other->has(letter); });
    if (known != fallbacks_.end()) return *known;
    const Typeface* found = open(system_fonts::findByLetter(letter));
    // The font found is checked for the letter itself before it joins the fallbacks.
    return found && found->has(letter) ? fallbacks_.emplace_back(found) : nullptr;
  }

 private:
  Typefaces() {
    if (FT_Init_FreeType(&library_) != 0 || FT_Stroker_New(library_, &stroker_) != 0) {
      throw std::runtime_error("FreeType could not be started");
    }
  }

  ~Typefaces() {
    // The stroker goes before the library it was made from. Ending the library also closes the
    // faces that are still open.
    FT_Stroker_Done(stroker_);
    FT_Done_FreeType(library_);
  }

  FT_Library library_ = nullptr;
  FT_Stroker stroker_ = nullptr;
  std::map<std::string, Typeface> byPath_;
  std::vector<const Typeface*> fallbacks_;
};

/// FreeType counts in 64ths of a pixel.
FT_Pos toSubpixels(float pixels) {
  // For example, 1.5 pixels become 96.
  return std::lround(pixels * 64);
}

GlyphBitmap copyOf(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap bitmap{{static_cast<int>(source.width), static_cast<int>(source.rows)}, glyph.left, glyph.top};
  for (int y = 0; y < bitmap.size.height; ++y) {
    // Rows lie `pitch` bytes apart, which can be more than the width. At width 5 and pitch 8, row
    // 2 starts at byte 16, and only its 5 bytes are copied.
    const uint8_t* row = source.buffer + static_cast<ptrdiff_t>(y) * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + source.width);
  }
  return bitmap;
}

}  // namespace

GlyphBitmap rasterize(const Glyph& glyph, const GlyphLook& look) {
  // Such a glyph comes from `Font::glyph` when neither the font nor a fallback could supply one.
  if (!glyph.typeface) return {};
  // The face keeps the size of its last use, so the size is set on each call. With a resolution of
  // 0 FreeType assumes 72 dpi, where a point is a pixel. Embedded bitmaps are refused because the
  // stroker needs an outline.
  const FT_Face face = glyph.typeface->face();
  FT_Glyph shape = nullptr;
  // Light hinting sharpens the level strokes and leaves the widths alone.
  if (FT_Set_Char_Size(face, 0, toSubpixels(look.size), 0, 0) != 0 ||
      FT_Load_Glyph(face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &shape) != 0) {
    return {};
  }
  if (look.outlineWidth > 0) {
    const FT_Stroker stroker = Typefaces::instance().stroker();
    FT_Stroker_Set(stroker, toSubpixels(look.outlineWidth), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border alone, which fills to a letter grown by the outline's width, and
    // frees the plain shape it replaces.
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
  }
  // The shift moves the outline before it is rendered, so fractions of a pixel show in the
  // coverage: 0.25 becomes 16 of 64.
  FT_Vector pen{toSubpixels(look.shift), 0};
  const bool rendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &pen, true) == 0;
  // Only after a successful rendering is `shape` a bitmap glyph, and the cast valid. Otherwise it
  // is still the outline; `FT_Done_Glyph` frees either.
  GlyphBitmap bitmap = rendered ? copyOf(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphBitmap{};
  FT_Done_Glyph(shape);
  return bitmap;
}

Font& Font::named(std::string_view file) {
  static std::map<std::string, Font, std::less<>> fonts;
  if (const auto known = fonts.find(file); known != fonts.end()) return known->second;

  const auto ownFile = Files::instance().fullPath(file);
  // The system's fonts are searched only when the search paths hold no file of this name.
  const Typeface* typeface = Typefaces::instance().open(ownFile ? ownFile : system_fonts::findByFileName(file));
  if (!typeface) diagnostics::report(diagnostics::Kind::Font, file);
  // A font without a typeface is stored too, so a missing file is reported once per name and its
  // letters come from the fallbacks.
  return fonts.try_emplace(std::string{file}, typeface).first->second;
}

const Glyph& Font::glyph(char32_t letter) {
  // The entry is made before the search, so a letter that no font has is searched for and reported
  // only once per font.
  const auto [entry, isNew] = glyphs_.try_emplace(letter);
  if (!isNew) return entry->second;

  const Typeface* source = typeface_ && typeface_->has(letter) ? typeface_ : Typefaces::instance().fallbackFor(letter);
  if (!source) {
    diagnostics::report(diagnostics::Kind::Font, fmt::format("U+{:04X}", uint32_t{letter}), "no font has this letter");
    // The font's own typeface then supplies its empty box. Without one the entry stays a default
    // glyph.
    source = typeface_;
  }
  if (source) entry->second = source->glyph(letter);
  return entry->second;
}

}  // namespace engine
