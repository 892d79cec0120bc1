#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/image.h"
#include "engine/scene/geometry.h"

namespace engine {

/// Where a picture holds anything but clear pixels, in square cells of a few pixels, so that drawing can leave out
/// the clear parts of its regions. Game thread only.
class AlphaGrid {
 public:
  static constexpr int kCell = 8;

  /// From premultiplied pixels.
  explicit AlphaGrid(const Image& image);

  /// What of a region can show, in pixels from the picture's top left corner. Linear sampling blurs, so both leave a
  /// pixel to spare around what is not clear.
  struct Part {
    Rect box;                  ///< Outside it the region is clear.
    std::optional<Rect> hole;  ///< A clear part inside the box, when it is big enough to be worth leaving out.
  };
  /// Nothing when the whole region is clear.
  [[nodiscard]] std::optional<Part> visiblePart(const Rect& region) const;
  /// The largest rectangle of a region that is opaque all over, sampled as drawn; nothing when it is too small to hide
  /// anything.
  [[nodiscard]] std::optional<Rect> opaquePart(const Rect& region) const;
  /// Whether every pixel of the picture is opaque, so that any sampling of it is.
  [[nodiscard]] bool isOpaque() const { return opaque_; }
  /// Whether some cell is clear all over, without which no region has a part to leave out.
  [[nodiscard]] bool hasClearCells() const { return hasClearCells_; }

 private:
  struct Span {
    int left, top, right, bottom;  ///< Right and bottom are past the end.

    [[nodiscard]] int area() const { return (right - left) * (bottom - top); }
  };
  struct Cells {
    Span box;
    std::optional<Span> hole;
  };
  /// What a cell holds: any pixel that is not clear, and only pixels that are opaque.
  enum Content : uint8_t { kOccupied = 1, kOpaque = 2 };
  [[nodiscard]] bool isOccupied(int column, int row) const { return (contentOf(column, row) & kOccupied) != 0; }
  [[nodiscard]] uint8_t contentOf(int column, int row) const {
    return content_[static_cast<size_t>(row) * columns_ + column];
  }
  [[nodiscard]] Span pixelsOf(const Rect& region) const;
  [[nodiscard]] std::optional<Cells> occupiedCells(const Span& pixels) const;
  /// The largest rectangle of cells that have `wanted`, or lack it when `wanted` is false.
  [[nodiscard]] std::optional<Span> largestSpan(const Span& cells, Content content, bool wanted) const;

  PixelSize size_;
  int columns_;
  int rows_;
  std::vector<uint8_t> content_;
  bool opaque_ = true;
  bool hasClearCells_ = false;
  /// Regions asked about before, by their pixels.
  mutable std::unordered_map<uint64_t, std::optional<Cells>> known_;
  mutable std::unordered_map<uint64_t, std::optional<Span>> knownOpaque_;
};

}  // namespace engine
