#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/gl/renderer_options.h"
#include "engine/render/image.h"

namespace engine {

class DrawList;

/// Rasterises draw lists with no display. Making one takes a good part of a second, so keep it for the next picture.
class OffscreenSurface {
 public:
  /// Throws `std::runtime_error` when the system has no OpenGL ES 3.
  explicit OffscreenSurface(const RendererOptions& options = {});
  ~OffscreenSurface();

  /// Draws the list over black, at its frame size times its pixel scale, and waits until that is done.
  void draw(const DrawList& list);
  /// Draws the list and reads the picture back.
  [[nodiscard]] Image render(const DrawList& list);
  /// How many of the last list's first indices were copied from the kept picture of a still bottom, not drawn.
  [[nodiscard]] uint32_t copiedIndices() const;
  /// How many parts the last list's draws were handed over in: 1 where it went whole.
  [[nodiscard]] uint32_t partsHandedOver() const;
  /// With `RendererOptions::checksShortcuts`, how many lists have been drawn unlike the same drawn with no shortcut.
  [[nodiscard]] uint64_t framesUnlike() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
