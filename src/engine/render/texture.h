#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/image.h"
#include "engine/scene/geometry.h"

namespace engine {

class AlphaGrid;
class DrawList;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class PixelFormat { Rgba8888, Rgba4444 };

/// A picture that can be drawn. It needs no graphics context: it knows its size and where its pixels come from, and
/// the renderer fetches them when it first draws it. Every texture holds premultiplied alpha, and v = 0 is its top.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  /// A picture file, with its pixels if a background load has decoded them already.
  struct File {
    std::string path;
    std::optional<Image> decoded;
  };
  /// One plain colour.
  struct Solid {
    Color color;
  };
  /// One byte of coverage for each pixel, drawn as white.
  struct Mask {
    std::vector<uint8_t> coverage;
  };
  /// Whatever a draw list draws on transparent black.
  struct Canvas {
    PixelFormat format = PixelFormat::Rgba8888;
    std::shared_ptr<DrawList> drawing;
  };
  using Source = std::variant<File, Solid, Mask, Canvas>;

  /// Pictures come from the `TextureCache`; this is for the engine's own kinds of texture.
  Texture(PixelSize size, Source source) : size_(size), source_(std::move(source)) {}

  /// One white pixel, for shapes of plain colour.
  [[nodiscard]] static Texture& white();

  [[nodiscard]] PixelSize pixelSize() const { return size_; }
  [[nodiscard]] Size size() const { return size_.toSize(); }
  /// The full path of the file; empty for a texture of another kind.
  [[nodiscard]] std::string path() const;
  [[nodiscard]] Source& source() { return source_; }
  [[nodiscard]] const Source& source() const { return source_; }
  /// Tells the renderer that the source has new contents.
  void markChanged() { ++revision_; }
  [[nodiscard]] uint64_t revision() const { return revision_; }

  /// Whether coordinates outside 0..1 repeat the picture instead of its edge.
  void setRepeating(bool repeating) { repeating_ = repeating; }
  [[nodiscard]] bool isRepeating() const { return repeating_; }

  /// Where a picture file is clear, once its pixels have been decoded for drawing; null until then, and for the other
  /// kinds of texture.
  [[nodiscard]] const AlphaGrid* alphaGrid() const { return alphaGrid_.get(); }
  void setAlphaGrid(std::shared_ptr<const AlphaGrid> grid) { alphaGrid_ = std::move(grid); }
  /// Whether every pixel is known to be opaque: a plain opaque colour, or a picture file once its pixels are known.
  [[nodiscard]] bool isOpaque() const;

 private:
  PixelSize size_;
  Source source_;
  std::shared_ptr<const AlphaGrid> alphaGrid_;
  uint64_t revision_ = 0;
  bool repeating_ = false;
};

}  // namespace engine
