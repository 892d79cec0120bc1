#pragma once

#include <map>
#include <tuple>

#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace engine {

/// The rasterised glyphs of every font and size, packed on shared pages so that all text goes into the same draw calls.
class GlyphAtlas {
 public:
  struct Entry {
    TexturePtr page;  ///< Null for a glyph with no shape.
    Rect box;         ///< In pixels from the pen, y up.
    Rect region;      ///< In texture coordinates.
  };

  [[nodiscard]] static GlyphAtlas& instance();

  /// Valid until the next call. Whoever holds the entry's page may go on drawing from it for ever.
  [[nodiscard]] const Entry& find(const Glyph& glyph, const GlyphLook& look);

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  [[nodiscard]] Entry store(const GlyphBitmap& bitmap);
  /// A shelf of the newest page, which may be a fresh one, with room for a cell of this size.
  [[nodiscard]] Shelf& shelfFor(PixelSize cell);
  void startPage();

  std::map<std::tuple<const Typeface*, uint32_t, GlyphLook>, Entry> entries_;
  TexturePtr page_;
  std::vector<Shelf> shelves_;
  int pageCount_ = 0;
};

}  // namespace engine
