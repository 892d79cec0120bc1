/*
 * Rasterises a glyph on its first request, packs its coverage into a page and answers repeated
 * requests from a map. A page is filled in shelves from the top down, and glyphs go only to the
 * newest page. Older pages live on through the entries and whoever else shares them.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageSide = 1024;
/// After this many pages the atlas starts afresh, so that its memory is bounded.
constexpr int kMaxPages = 6;
/// Empty pixels around each glyph, into which its edges can be filtered.
constexpr int kMargin = 1;
constexpr int kShelfHeightStep = 4;

}  // namespace

GlyphAtlas& GlyphAtlas::instance() {
  static GlyphAtlas atlas;
  return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::find(const Glyph& glyph, const GlyphLook& look) {
  const std::tuple key{glyph.typeface, glyph.index, look};
  if (const auto known = entries_.find(key); known != entries_.end()) return known->second;
  // Storing may start a page and clear `entries_`, so the new entry is added only afterwards.
  // Glyphs without a page are kept too and are not rasterised again.
  Entry entry = store(rasterize(glyph, look));
  return entries_.emplace(key, std::move(entry)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::store(const GlyphBitmap& bitmap) {
  const PixelSize cell{bitmap.size.width + 2 * kMargin, bitmap.size.height + 2 * kMargin};
  if (bitmap.coverage.empty() || std::max(cell.width, cell.height) > kPageSide) return {};

  Shelf& shelf = shelfFor(cell);
  const int left = shelf.used;
  shelf.used += cell.width;
  auto& coverage = std::get<Texture::Mask>(page_->source()).coverage;
  for (int y = 0; y < bitmap.size.height; ++y) {
    std::copy_n(&bitmap.coverage[static_cast<size_t>(y) * bitmap.size.width], bitmap.size.width,
                &coverage[(shelf.top + kMargin + y) * kPageSide + left + kMargin]);
  }
  page_->markChanged();

  // The lower left corner of the cell, margin included: a bitmap 12 high with its top at 9 has a
  // cell 14 high, which starts at 9 + 1 - 14 = -4.
  const Vec2 corner{static_cast<float>(bitmap.left - kMargin), static_cast<float>(bitmap.top + kMargin - cell.height)};
  const Vec2 place{static_cast<float>(left), static_cast<float>(shelf.top)};
  return {page_, Rect::of(corner, cell.toSize()), Rect::of(place / kPageSide, cell.toSize() / kPageSide)};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(PixelSize cell) {
  // Rounded up so that similar heights share a shelf: cells 21 and 23 high both go on one of 24.
  const int height = (cell.height + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.used + cell.width <= kPageSide) return shelf;
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  if (page_ && top + height <= kPageSide) return shelves_.emplace_back(Shelf{top, height});
  startPage();
  return shelves_.emplace_back(Shelf{0, height});
}

void GlyphAtlas::startPage() {
  // Forgetting the entries releases the atlas's own hold on the old pages; meshes that still share
  // one keep it.
  if (pageCount_ == kMaxPages) {
    entries_.clear();
    pageCount_ = 0;
  }
  ++pageCount_;
  shelves_.clear();
  page_ = std::make_shared<Texture>(PixelSize{kPageSide, kPageSide},
                                    Texture::Mask{std::vector<uint8_t>(size_t{kPageSide} * kPageSide)});
}

}  // namespace engine
