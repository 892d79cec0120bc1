/*
 * Draws a list into a framebuffer of its own through a hidden window's context. `draw` sizes the
 * target, renders and waits, and `render` then reads the pixels from the context that `draw` left
 * current.
 */
#include "engine/platform/offscreen_surface.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <optional>

#include "engine/platform/gl_window.h"
#include "engine/platform/heap_policy.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/renderer.h"

namespace engine {

struct OffscreenSurface::State {
  explicit State(const RendererOptions& options) : renderer(options) {}

  // Declared first, so that a current context exists before the renderer is made and outlasts it
  // and the framebuffer.
  GlWindow window{GlWindow::Kind::Offscreen, "", {1, 1}};
  Renderer renderer;
  std::optional<Framebuffer> framebuffer;
};

OffscreenSurface::OffscreenSurface(const RendererOptions& options) : state_(std::make_unique<State>(options)) {}

OffscreenSurface::~OffscreenSurface() {
  // The state's GL objects go after this body, and GL deletes from whichever context is current.
  state_->window.makeCurrent();
}

void OffscreenSurface::draw(const DrawList& list) {
  const Size exact = list.frameSize() * list.pixelScale();
  const PixelSize size{static_cast<int>(std::lround(exact.width)), static_cast<int>(std::lround(exact.height))};
  auto& [window, renderer, framebuffer] = *state_;
  window.makeCurrent();
  // The framebuffer is kept while the rounded size stays the same.
  if (!framebuffer || framebuffer->size() != size) framebuffer.emplace(size);
  renderer.render(list, framebuffer->name(), {.size = size});
  glFinish();
  frameDrawn();
}

Image OffscreenSurface::render(const DrawList& list) {
  draw(list);
  return state_->framebuffer->read();
}

uint32_t OffscreenSurface::copiedIndices() const {
  return state_->renderer.copiedIndices();
}

uint32_t OffscreenSurface::partsHandedOver() const {
  return state_->renderer.partsHandedOver();
}

uint64_t OffscreenSurface::framesUnlike() const {
  return state_->renderer.framesUnlike();
}

}  // namespace engine
