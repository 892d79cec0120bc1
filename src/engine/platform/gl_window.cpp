/*
 * Opens a window with an OpenGL ES 3.0 context through SDL and throws `std::runtime_error` when
 * that fails. The order matters: the video subsystem starts first, then the context attributes are
 * set, and the window and its context are created from them. `onScreen` gives other code the
 * current window, or null when nothing is visible.
 */
#include "engine/platform/gl_window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#include "engine/platform/heap_policy.h"

namespace engine {
namespace {

constexpr const char* kNoDisplay =
    "There is no display to open a window on. Start the game from a desktop, where DISPLAY or WAYLAND_DISPLAY is set.";

[[noreturn]] void fail(std::string_view message) {
  // SDL's error text is read at once, before another SDL call can replace it.
  throw std::runtime_error(fmt::format("{} ({})", message, SDL_GetError()));
}

bool driverShowsNothing() {
  // Null until the video subsystem is up, which a `string_view` cannot take; callers must make
  // sure of that first.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

void requestContextAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

}  // namespace

GlWindow::VideoSystem::VideoSystem(Kind kind) {
  keepLargeBlocksMapped();
  if (kind == Kind::Offscreen) {
    // The override priority wins over an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would turn an interrupt into an event, which nobody reads here.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // The hint also reflects the environment, so a driver that shows nothing is accepted when
  // somebody asked for it.
  const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(kNoDisplay);

  // Left to itself, SDL falls back on a driver that shows nothing.
  if (!driverWasChosen && driverShowsNothing()) {
    // The destructor does not run when the constructor throws, so the subsystem is released here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(kNoDisplay);
  }
}

GlWindow::VideoSystem::~VideoSystem() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(Kind kind, const std::string& title, PixelSize size)
    : video_(kind), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  requestContextAttributes();
  // With high DPI allowed, the drawable may have more pixels than `size` says.
  const Uint32 flags = kind == Kind::Offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                 SDL_WINDOW_OPENGL | flags));
  if (!window_) fail("A window with OpenGL ES could not be opened.");
  context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) fail("The graphics driver does not offer OpenGL ES 3.0.");
}

SDL_Window* GlWindow::onScreen() {
  // `SDL_WasInit` goes first, because `driverShowsNothing` needs a driver to look at.
  return SDL_WasInit(SDL_INIT_VIDEO) && !driverShowsNothing() ? SDL_GL_GetCurrentWindow() : nullptr;
}

void GlWindow::makeCurrent() const {
  SDL_GL_MakeCurrent(window_.get(), context_.get());
}

}  // namespace engine
