#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/image.h"
#include "engine/scene/geometry.h"

namespace engine {

/// Where a picture holds anything but clear pixels, in square cells of a few pixels, so that drawing can leave out
/// the clear margins of its regions. Game thread only.
class AlphaGrid {
 public:
  static constexpr int kCell = 8;

  /// From premultiplied pixels.
  explicit AlphaGrid(const Image& image);

  /// The part of a region (in pixels from the top left corner) outside of which it is clear, with room for the
  /// blur of linear sampling; nothing when the whole region is clear.
  [[nodiscard]] std::optional<Rect> visiblePart(const Rect& region) const;

 private:
  struct Span {
    int left, top, right, bottom;  ///< Right and bottom are past the end.
  };
  [[nodiscard]] std::optional<Span> occupiedCells(const Span& pixels) const;

  PixelSize size_;
  int columns_;
  int rows_;
  std::vector<uint8_t> occupied_;
  /// Regions asked about before, by their pixels.
  mutable std::unordered_map<uint64_t, std::optional<Span>> known_;
};

}  // namespace engine
