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

}  // namespace

AlphaGrid::AlphaGrid(const Image& image)
    : size_(image.size()),
      columns_(cellsFor(size_.width)),
      rows_(cellsFor(size_.height)),
      occupied_(static_cast<size_t>(columns_) * rows_) {
  for (int y = 0; y < size_.height; ++y) {
    const Color* row = &image.at(0, y);
    uint8_t* cells = &occupied_[static_cast<size_t>(y / kCell) * columns_];
    for (int x = 0; x < size_.width; ++x) cells[x / kCell] |= row[x].a != 0;
  }
}

std::optional<AlphaGrid::Part> AlphaGrid::visiblePart(const Rect& region) const {
  const Span pixels{std::clamp(static_cast<int>(std::floor(region.x)), 0, size_.width),
                    std::clamp(static_cast<int>(std::floor(region.y)), 0, size_.height),
                    std::clamp(static_cast<int>(std::ceil(region.maxX())), 0, size_.width),
                    std::clamp(static_cast<int>(std::ceil(region.maxY())), 0, size_.height)};
  const uint64_t key = static_cast<uint64_t>(pixels.left) | static_cast<uint64_t>(pixels.top) << 16 |
                       static_cast<uint64_t>(pixels.right) << 32 | static_cast<uint64_t>(pixels.bottom) << 48;
  auto [entry, isNew] = known_.try_emplace(key);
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
  auto hole = inner.right > inner.left && inner.bottom > inner.top ? largestClearSpan(inner) : std::nullopt;
  if (hole && hole->area() * kHoleShareOfBox < box.area()) hole.reset();
  return Cells{box, hole};
}

std::optional<AlphaGrid::Span> AlphaGrid::largestClearSpan(const Span& cells) const {
  // Row by row, the height of clear cells above each column, and the widest rectangle that those heights allow.
  const int width = cells.right - cells.left;
  std::vector<int> heights(static_cast<size_t>(width) + 1);
  std::vector<int> rising;
  Span best{};
  for (int row = cells.top; row < cells.bottom; ++row) {
    for (int index = 0; index < width; ++index) {
      heights[index] = isOccupied(cells.left + index, row) ? 0 : heights[index] + 1;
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
