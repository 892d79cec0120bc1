#include "engine/render/alpha_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Linear sampling reads the pixels within one of a point, so a clear part is only left out past that.
constexpr int kBlur = 1;

/// A hole is left out when it saves at least this share of its box: it costs six more triangles.
constexpr int kHoleShareOfBox = 4;

int cellsFor(int pixels) {
  return (pixels + AlphaGrid::kCell - 1) / AlphaGrid::kCell;
}

template <class Span>
uint64_t keyOf(const Span& pixels) {
  return static_cast<uint64_t>(pixels.left) | static_cast<uint64_t>(pixels.top) << 16 |
         static_cast<uint64_t>(pixels.right) << 32 | static_cast<uint64_t>(pixels.bottom) << 48;
}

}  // namespace

AlphaGrid::AlphaGrid(const Image& image)
    : size_(image.size()),
      columns_(cellsFor(size_.width)),
      rows_(cellsFor(size_.height)),
      content_(static_cast<size_t>(columns_) * rows_) {
  // Only whole cells can be opaque all over.
  for (int row = 0; row < size_.height / kCell; ++row) {
    std::fill_n(&content_[static_cast<size_t>(row) * columns_], size_.width / kCell, kOpaque);
  }
  for (int y = 0; y < size_.height; ++y) {
    const Color* pixels = &image.at(0, y);
    uint8_t* cells = &content_[static_cast<size_t>(y / kCell) * columns_];
    for (int x = 0; x < size_.width; ++x) {
      const uint8_t alpha = pixels[x].a;
      if (alpha != 0) cells[x / kCell] |= kOccupied;
      if (alpha != 255) {
        cells[x / kCell] &= ~kOpaque;
        opaque_ = false;
      }
    }
  }
  hasClearCells_ = std::ranges::any_of(content_, [](uint8_t content) { return (content & kOccupied) == 0; });
}

AlphaGrid::Span AlphaGrid::pixelsOf(const Rect& region) const {
  return {std::clamp(static_cast<int>(std::floor(region.x)), 0, size_.width),
          std::clamp(static_cast<int>(std::floor(region.y)), 0, size_.height),
          std::clamp(static_cast<int>(std::ceil(region.maxX())), 0, size_.width),
          std::clamp(static_cast<int>(std::ceil(region.maxY())), 0, size_.height)};
}

std::optional<AlphaGrid::Part> AlphaGrid::visiblePart(const Rect& region) const {
  const Span pixels = pixelsOf(region);
  auto [entry, isNew] = known_.try_emplace(keyOf(pixels));
  if (isNew) entry->second = occupiedCells(pixels);
  if (!entry->second) return std::nullopt;

  const auto& [box, hole] = *entry->second;
  const float left = std::max(region.x, static_cast<float>(box.left * kCell - kBlur));
  const float top = std::max(region.y, static_cast<float>(box.top * kCell - kBlur));
  const float right = std::min(region.maxX(), static_cast<float>(box.right * kCell + kBlur));
  const float bottom = std::min(region.maxY(), static_cast<float>(box.bottom * kCell + kBlur));
  Part part{region};
  if (left != region.x || top != region.y || right != region.maxX() || bottom != region.maxY()) {
    part.box = {left, top, right - left, bottom - top};
  }
  if (hole) {
    const auto pixel = [](int cell, int inwards) { return static_cast<float>(cell * kCell + inwards); };
    const float holeLeft = pixel(hole->left, kBlur);
    const float holeTop = pixel(hole->top, kBlur);
    part.hole = Rect{holeLeft, holeTop, pixel(hole->right, -kBlur) - holeLeft, pixel(hole->bottom, -kBlur) - holeTop};
  }
  return part;
}

std::optional<Rect> AlphaGrid::opaquePart(const Rect& region) const {
  const Span pixels = pixelsOf(region);
  auto [entry, isNew] = knownOpaque_.try_emplace(keyOf(pixels));
  if (isNew) {
    // Cells that lie wholly in the region, since sampling must not reach past it.
    const Span cells{cellsFor(pixels.left), cellsFor(pixels.top), pixels.right / kCell, pixels.bottom / kCell};
    if (cells.right > cells.left && cells.bottom > cells.top) entry->second = largestSpan(cells, kOpaque, true);
  }
  if (!entry->second) return std::nullopt;
  const Span& cells = *entry->second;
  const auto pixel = [](int cell, int inwards) { return static_cast<float>(cell * kCell + inwards); };
  const float left = pixel(cells.left, kBlur);
  const float top = pixel(cells.top, kBlur);
  return Rect{left, top, pixel(cells.right, -kBlur) - left, pixel(cells.bottom, -kBlur) - top};
}

std::optional<AlphaGrid::Cells> AlphaGrid::occupiedCells(const Span& pixels) const {
  if (pixels.right <= pixels.left || pixels.bottom <= pixels.top) return std::nullopt;
  Span box{columns_, rows_, 0, 0};
  for (int row = pixels.top / kCell; row < cellsFor(pixels.bottom); ++row) {
    for (int column = pixels.left / kCell; column < cellsFor(pixels.right); ++column) {
      if (!isOccupied(column, row)) continue;
      box = {std::min(box.left, column), std::min(box.top, row), std::max(box.right, column + 1),
             std::max(box.bottom, row + 1)};
    }
  }
  if (box.right == 0) return std::nullopt;
  // Cells on the edge of the box may be shared with pixels outside the region, so the hole keeps off them.
  const Span inner{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
  auto hole =
      inner.right > inner.left && inner.bottom > inner.top ? largestSpan(inner, kOccupied, false) : std::nullopt;
  if (hole && hole->area() * kHoleShareOfBox < box.area()) hole.reset();
  return Cells{box, hole};
}

std::optional<AlphaGrid::Span> AlphaGrid::largestSpan(const Span& cells, Content content, bool wanted) const {
  // Row by row, the height of matching cells above each column, and the widest rectangle that those heights allow.
  const int width = cells.right - cells.left;
  std::vector<int> heights(static_cast<size_t>(width) + 1);
  std::vector<int> rising;
  Span best{};
  for (int row = cells.top; row < cells.bottom; ++row) {
    for (int index = 0; index < width; ++index) {
      const bool matches = ((contentOf(cells.left + index, row) & content) != 0) == wanted;
      heights[index] = matches ? heights[index] + 1 : 0;
    }
    rising.clear();
    for (int index = 0; index <= width; ++index) {
      while (!rising.empty() && heights[rising.back()] >= heights[index]) {
        const int height = heights[rising.back()];
        rising.pop_back();
        const int start = rising.empty() ? 0 : rising.back() + 1;
        const Span found{cells.left + start, row + 1 - height, cells.left + index, row + 1};
        if (height > 0 && found.area() > best.area()) best = found;
      }
      rising.push_back(index);
    }
  }
  // Less than a cell and a half across leaves nothing once the blur is spared.
  if (best.area() == 0 || best.right - best.left < 2 || best.bottom - best.top < 2) return std::nullopt;
  return best;
}

}  // namespace engine
