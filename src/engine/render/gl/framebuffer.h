#pragma once

#include "engine/render/image.h"

namespace engine {

/// A GL framebuffer, which is bound when it is made.
class Framebuffer {
 public:
  /// One with pixels and a stencil of its own.
  explicit Framebuffer(PixelSize size);
  /// One that draws into a texture.
  Framebuffer(PixelSize size, unsigned texture, bool hasStencil);
  ~Framebuffer();
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;

  [[nodiscard]] unsigned name() const { return name_; }
  [[nodiscard]] PixelSize size() const { return size_; }
  [[nodiscard]] Image read() const;

 private:
  void bindNew();
  [[nodiscard]] unsigned attachBuffer(unsigned attachment, unsigned format) const;

  PixelSize size_;
  unsigned name_ = 0;
  unsigned color_ = 0;
  unsigned stencil_ = 0;
};

}  // namespace engine
