/*
 * Turns SDL's events into input for the director and shows what the director draws. `run` paces
 * the frames, and `runFrame` takes each one through fitting, events, update, drawing and the
 * buffer swap. The `State` carries the frame's place in the window from `fitFrame` to both the
 * pointer conversion and the renderer, so that touches land where the picture is seen. A minimised
 * window skips update and drawing but still polls events and ends the frame.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/platform/gl_window.h"
#include "engine/platform/heap_policy.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// Whole nanoseconds: the division gives 16,666,666.
constexpr std::chrono::nanoseconds kFrameTime{1'000'000'000 / 60};
constexpr PixelSize kSmallestWindow{320, 180};

Key keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return Key::Other;
  }
}

/// A frame that is about on time counts as exactly on time. Otherwise the clock's jitter would give the fixed-step
/// mode frames of no step and frames of two.
float smoothed(Seconds elapsed) {
  // A twentieth of a frame is about 0.83 ms, so anything between roughly 15.8 and 17.5 ms becomes
  // the fixed step, while 20 ms is passed on as 0.02 seconds.
  const bool isOnTime = std::chrono::abs(elapsed - kFrameTime) < kFrameTime / 20;
  return isOnTime ? Director::kFixedStep : elapsed.count();
}

int toPixels(float length) {
  return static_cast<int>(std::lround(length));
}

}  // namespace

struct Window::State {
  State(const std::string& title, PixelSize size, const RendererOptions& options)
      : window(GlWindow::Kind::OnScreen, title, size), renderer(options), frame(size.toSize()) {}

  /// Finds the largest place for the frame in the window as it is now.
  void fitFrame() {
    SDL_GetWindowSize(window.get(), &windowSize.width, &windowSize.height);
    SDL_GL_GetDrawableSize(window.get(), &pixelSize.width, &pixelSize.height);
    const Size pixels = pixelSize.toSize();
    // The smaller ratio lets the whole frame fit. A 1280 by 720 frame in 1000 by 1000 pixels has
    // ratios of 0.78 and 1.39, so it is shown at 1000 by 563 with its lower edge at pixel 218.
    scale = std::min(pixels.width / frame.width, pixels.height / frame.height);
    const PixelSize shown{toPixels(frame.width * scale), toPixels(frame.height * scale)};
    viewport = {(pixelSize.width - shown.width) / 2, (pixelSize.height - shown.height) / 2, shown};
  }

  /// From the window's points, which may be larger than its pixels and count downwards.
  void movePointer(int x, int y) {
    const float density = pixelSize.toSize().width / windowSize.toSize().width;
    // SDL counts y from the top and the frame counts it from the bottom, so y is flipped in points
    // before the density turns it into pixels. With 2000 pixels across 1000 points the density is
    // 2.
    const Vec2 pixel = Vec2{static_cast<float>(x), static_cast<float>(windowSize.height - y)} * density;
    pointer = (pixel - Vec2{static_cast<float>(viewport.x), static_cast<float>(viewport.y)}) / scale;
  }

  void pressButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    movePointer(event.x, event.y);
    // A release counts wherever it happens, so that a touch begun in the frame also ends when the
    // button comes up over a black bar. A press on a bar begins nothing.
    if (event.state == SDL_RELEASED) {
      input.touch(TouchPhase::Ended, pointer);
    } else if (Rect::of({}, frame).contains(pointer)) {
      input.touch(TouchPhase::Began, pointer);
    }
  }

  void pressKey(const SDL_Keysym& key) {
    // Without a text focus, Ctrl+V goes on as an ordinary key press.
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL) && input.textFocus()) {
      // SDL hands over a copy of the clipboard that the caller must release with `SDL_free`.
      const std::unique_ptr<char, decltype(&SDL_free)> clipboard{SDL_GetClipboardText(), SDL_free};
      input.text(clipboard.get());
    } else {
      input.keyPressed(keyOf(key.sym));
    }
  }

  void followTextFocus() {
    // Compared with SDL's own state, so that text input is switched only when the wish has
    // changed.
    const bool wanted = input.textFocus() != nullptr;
    if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
  }

  // The window comes before the renderer because the renderer needs its context, both when it is
  // made and when it is destroyed.
  GlWindow window;
  Renderer renderer;
  DrawList list;
  Input& input = Director::instance().input();
  Size frame;
  PixelSize windowSize;
  PixelSize pixelSize;
  Viewport viewport;
  float scale = 1;
  Vec2 pointer;
  bool minimized = false;
};

Window::Window(const std::string& title, PixelSize frameSize, const RendererOptions& renderer)
    : state_(std::make_unique<State>(title, frameSize, renderer)) {
  SDL_SetWindowMinimumSize(state_->window.get(), kSmallestWindow.width, kSmallestWindow.height);
  // Has the click that brings the window to the front arrive as a mouse event too, instead of
  // being swallowed.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_GL_SetSwapInterval(1);
  Director::instance().setFrameSize(state_->frame);
  TextureCache::instance().setDecodesAhead(true);
}

Window::~Window() {
  TextureCache::instance().setDecodesAhead(false);
  // The renderer is destroyed after this body and needs its own context current, which an
  // offscreen surface may have replaced.
  state_->window.makeCurrent();
}

void Window::run() {
  auto lastFrame = SteadyClock::now();
  auto nextFrame = lastFrame;
  while (!Director::instance().hasEnded()) {
    const auto now = SteadyClock::now();
    // The exchange stores this frame's start and yields the one before, so the elapsed time runs
    // from start to start and includes the sleep.
    runFrame(smoothed(now - std::exchange(lastFrame, now)));
    // Frames are due on a fixed beat, but one that is late is not made up for.
    nextFrame = std::max(nextFrame + kFrameTime, SteadyClock::now());
    // After a frame of 40 ms the due time is already the present, so this returns at once and the
    // beat goes on from there.
    std::this_thread::sleep_until(nextFrame);
  }
}

void Window::runFrame(float elapsed) {
  Director& director = Director::instance();
  State& state = *state_;
  // Fitted before the events are polled, since `movePointer` divides by the scale and the window
  // size found here.
  state.fitFrame();
  pollEvents();
  // Asked after polling, because a quit event may just have ended the director.
  if (!state.minimized && !director.hasEnded()) {
    director.update(elapsed);
    state.list.begin(state.frame, state.scale);
    director.draw(state.list);
    state.window.makeCurrent();
    // Framebuffer 0 is the window's own. The context is made current for each frame, since drawing
    // offscreen during the update may have switched it.
    state.renderer.render(state.list, 0, state.viewport);
    SDL_GL_SwapWindow(state.window.get());
    frameDrawn();
  }
  // Follows the update, so that a focus gained or lost in this frame takes effect before the next
  // events are polled.
  state.followTextFocus();
  director.endFrame();
}

void Window::pollEvents() {
  State& state = *state_;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: Director::instance().end(); break;
      case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: state.pressButton(event.button); break;
      case SDL_MOUSEMOTION:
        state.movePointer(event.motion.x, event.motion.y);
        state.input.touch(TouchPhase::Moved, state.pointer);
        break;
      case SDL_MOUSEWHEEL: state.input.wheel(state.pointer, {event.wheel.preciseX, event.wheel.preciseY}); break;
      case SDL_KEYDOWN: state.pressKey(event.key.keysym); break;
      case SDL_KEYUP: state.input.keyReleased(keyOf(event.key.keysym.sym)); break;
      case SDL_TEXTINPUT: state.input.text(event.text.text); break;
      default: break;
    }
  }
}

void Window::handleWindowEvent(int event) {
  switch (event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: return state_->input.cancelTouches();
    // Refits at once, so that mouse events later in the same queue are converted with the new
    // size.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return state_->fitFrame();
    case SDL_WINDOWEVENT_MINIMIZED: return setMinimized(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return setMinimized(false);
    default: return;
  }
}

void Window::setMinimized(bool minimized) {
  // Several events can report the same state, such as shown and then restored; only a change gets
  // past this line.
  if (std::exchange(state_->minimized, minimized) == minimized) return;
  if (minimized) state_->input.cancelTouches();
  // Either callback may be left unset, and an empty one is skipped.
  if (const auto& callback = minimized ? onMinimized : onRestored) callback();
}

}  // namespace engine
