#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/gl/sampling.h"
#include "engine/render/image.h"

namespace engine {

class DrawList;

/// Rasterises draw lists with no display. Making one takes a good part of a second, so keep it for the next picture.
class OffscreenSurface {
 public:
  /// Throws `std::runtime_error` when the system has no OpenGL ES 3.
  explicit OffscreenSurface(Sampling sampling = Sampling::SuitDriver);
  ~OffscreenSurface();

  /// Draws the list over black, at its frame size times its pixel scale, and waits until that is done.
  void draw(const DrawList& list);
  /// Draws the list and reads the picture back.
  [[nodiscard]] Image render(const DrawList& list);
  /// How many of the last list's first indices were copied from the kept picture of a still bottom, not drawn.
  [[nodiscard]] uint32_t copiedIndices() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
