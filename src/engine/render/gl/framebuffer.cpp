/*
 * Wraps a framebuffer name together with the renderbuffers made for it, and reads its pixels back
 * as an image. Both constructors bind the new framebuffer before attaching anything, as
 * attachments go to the one that is bound, and leave it bound for the caller to draw into.
 */
#include "engine/render/gl/framebuffer.h"

#include <GLES3/gl3.h>

namespace engine {

Framebuffer::Framebuffer(PixelSize size) : size_(size) {
  bindNew();
  color_ = attachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8);
  stencil_ = attachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8);
}

Framebuffer::Framebuffer(PixelSize size, unsigned texture, bool hasStencil) : size_(size) {
  bindNew();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  if (hasStencil) stencil_ = attachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8);
}

Framebuffer::~Framebuffer() {
  // GL skips the name 0, so buffers that were not made need no check. A texture drawn into is not
  // deleted here: it stays its owner's.
  glDeleteFramebuffers(1, &name_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &stencil_);
}

void Framebuffer::bindNew() {
  glGenFramebuffers(1, &name_);
  glBindFramebuffer(GL_FRAMEBUFFER, name_);
}

unsigned Framebuffer::attachBuffer(unsigned attachment, unsigned format) const {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorage(GL_RENDERBUFFER, format, size_.width, size_.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

Image Framebuffer::read() const {
  Image image{size_, {}};
  glBindFramebuffer(GL_FRAMEBUFFER, name_);
  glReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
  // GL reads the bottom row first.
  image.flipVertically();
  return image;
}

}  // namespace engine
