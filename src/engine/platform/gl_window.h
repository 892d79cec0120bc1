#pragma once

#include <memory>
#include <string>

#include "engine/platform/heap_policy.h"
#include "engine/render/image.h"

struct SDL_Window;

namespace engine {

/// SDL's video system, with a window and an OpenGL ES 3.0 context that is current.
class GlWindow {
 public:
  enum class Kind { OnScreen, Offscreen };

  /// Throws `std::runtime_error` with a message for the user.
  GlWindow(Kind kind, const std::string& title, PixelSize size);

  /// The window that the user can see, if there is one.
  [[nodiscard]] static SDL_Window* onScreen();

  [[nodiscard]] SDL_Window* get() const { return window_.get(); }
  void makeCurrent() const;

 private:
  struct VideoSystem {
    explicit VideoSystem(Kind kind);
    ~VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
  };

  VideoSystem video_;
  DrawsFrames draws_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace engine
