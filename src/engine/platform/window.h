#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/gl/renderer_options.h"
#include "engine/render/image.h"

namespace engine {

/// The game's window and its main loop. The frame keeps the size that it starts with: a window of another size shows
/// it scaled, between black bars if need be. The left mouse button is a finger, and Escape is the back key.
class Window {
 public:
  /// Opens the window and gives the director its frame size. Throws `std::runtime_error`, with a message for the
  /// user, when there is no display or no OpenGL ES 3.
  Window(const std::string& title, PixelSize frameSize, const RendererOptions& renderer = {});
  ~Window();

  /// Runs frames, at most 60 a second, until the director ends or the window is closed.
  void run();
  /// One frame: input, update, draw and show. While the window is minimised it only takes input.
  void runFrame(float elapsed);

  std::function<void()> onMinimized;
  std::function<void()> onRestored;

 private:
  void pollEvents();
  void handleWindowEvent(int event);
  void setMinimized(bool minimized);

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
