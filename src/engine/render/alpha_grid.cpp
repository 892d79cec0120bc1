#include "engine/render/alpha_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Linear sampling reads the pixels within one of a point, so a clear margin is only left out past that.
constexpr int kBlur = 1;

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

std::optional<Rect> AlphaGrid::visiblePart(const Rect& region) const {
  const Span pixels{std::clamp(static_cast<int>(std::floor(region.x)), 0, size_.width),
                    std::clamp(static_cast<int>(std::floor(region.y)), 0, size_.height),
                    std::clamp(static_cast<int>(std::ceil(region.maxX())), 0, size_.width),
                    std::clamp(static_cast<int>(std::ceil(region.maxY())), 0, size_.height)};
  const uint64_t key = static_cast<uint64_t>(pixels.left) | static_cast<uint64_t>(pixels.top) << 16 |
                       static_cast<uint64_t>(pixels.right) << 32 | static_cast<uint64_t>(pixels.bottom) << 48;
  auto [entry, isNew] = known_.try_emplace(key);
  if (isNew) entry->second = occupiedCells(pixels);
  if (!entry->second) return std::nullopt;

  const Span& cells = *entry->second;
  const float left = std::max(region.x, static_cast<float>(cells.left * kCell - kBlur));
  const float top = std::max(region.y, static_cast<float>(cells.top * kCell - kBlur));
  const float right = std::min(region.maxX(), static_cast<float>(cells.right * kCell + kBlur));
  const float bottom = std::min(region.maxY(), static_cast<float>(cells.bottom * kCell + kBlur));
  if (left == region.x && top == region.y && right == region.maxX() && bottom == region.maxY()) return region;
  return Rect{left, top, right - left, bottom - top};
}

std::optional<AlphaGrid::Span> AlphaGrid::occupiedCells(const Span& pixels) const {
  if (pixels.right <= pixels.left || pixels.bottom <= pixels.top) return std::nullopt;
  Span found{columns_, rows_, 0, 0};
  for (int row = pixels.top / kCell; row < cellsFor(pixels.bottom); ++row) {
    for (int column = pixels.left / kCell; column < cellsFor(pixels.right); ++column) {
      if (!occupied_[static_cast<size_t>(row) * columns_ + column]) continue;
      found = {std::min(found.left, column), std::min(found.top, row), std::max(found.right, column + 1),
               std::max(found.bottom, row + 1)};
    }
  }
  if (found.right == 0) return std::nullopt;
  return found;
}

}  // namespace engine
