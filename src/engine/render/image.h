#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {

struct PixelSize {
  int width = 0;
  int height = 0;

  [[nodiscard]] Size toSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  bool operator==(const PixelSize&) const = default;
};

/// A picture in main memory, row by row from the top.
class Image {
 public:
  /// The longest side that a picture may have.
  static constexpr int kMaxSide = 8192;

  Image(PixelSize size, Color fill);

  /// Decodes a PNG or JPEG file; nothing when it is missing or damaged. Safe on any thread.
  [[nodiscard]] static std::optional<Image> load(const std::filesystem::path& file);
  /// As `load`, with the colours multiplied by their alpha.
  [[nodiscard]] static std::optional<Image> loadPremultiplied(const std::filesystem::path& file);
  /// Reads the size from the header of a PNG or JPEG file without decoding it.
  [[nodiscard]] static std::optional<PixelSize> readSize(const std::filesystem::path& file);

  [[nodiscard]] PixelSize size() const { return size_; }
  [[nodiscard]] Color& at(int x, int y) { return pixels_[indexOf(x, y)]; }
  [[nodiscard]] const Color& at(int x, int y) const { return pixels_[indexOf(x, y)]; }
  [[nodiscard]] Color* data() { return pixels_.data(); }
  [[nodiscard]] const Color* data() const { return pixels_.data(); }

  void premultiplyAlpha();
  void flipVertically();
  /// Makes the folder when it is missing. False when the file cannot be written.
  [[nodiscard]] bool savePng(const std::filesystem::path& file) const;

 private:
  [[nodiscard]] size_t indexOf(int x, int y) const { return static_cast<size_t>(y) * size_.width + x; }

  PixelSize size_;
  std::vector<Color> pixels_;
};

}  // namespace engine
