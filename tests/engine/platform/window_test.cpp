/*
 * Drives a real window with events pushed into SDL's queue, and checks what reaches the listeners
 * of the running scene. An event takes effect in the frame that is run right after it is pushed,
 * so each step of a test is one event and one frame. The director is a singleton shared by the
 * tests, and the fixture resets it. Further tests cover a missing display, which addresses may be
 * opened, and the wrapping of error messages.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ranges>
#include <string>

#include "engine/platform/desktop.h"
#include "engine/scene/director.h"
#include "support/engine/temp_dir.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// A real window on SDL's offscreen driver, fed with made-up events.
class WindowLoop : public testing::Test {
 protected:
  WindowLoop() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL picks its video driver when the window starts it, so the hint has to be set first. That
    // is why the window is an optional, filled in here.
    window.emplace("Test", PixelSize{400, 200});
    director.runScene(make<Scene>());
  }
  // The members are destroyed after this body, so the director is reset while the window still
  // exists.
  ~WindowLoop() override { director.reset(); }

  void send(SDL_Event event) {
    SDL_PushEvent(&event);
    window->runFrame(Director::kFixedStep);
  }

  void click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = x, .y = y}});
    send({.button = {.type = SDL_MOUSEBUTTONUP, .button = button, .state = SDL_RELEASED, .x = x, .y = y}});
  }

  Director& director = Director::instance();
  std::optional<Window> window;
};

TEST_F(WindowLoop, ClicksArriveInFramePixelsWhateverTheWindowsSize) {
  std::vector<Vec2> taps;
  auto* listener = director.runningScene()->listen<TouchListener>();
  listener->onBegan = [](const Touch&) { return true; };
  listener->onEnded = [&](const Touch& touch) { taps.push_back(touch.location); };

  click(100, 50);
  click(100, 50, SDL_BUTTON_RIGHT);
  // The frame of 400 by 200 now fits at twice its size, 800 by 400, with a bar of 100 at each
  // side. The click at (300, 100) gives x = (300 - 100) / 2 = 100 and y = 200 - 100 / 2 = 150, the
  // same spot as the first click.
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1000, 400);
  click(300, 100);
  click(50, 100);  // On the black bar.
  EXPECT_THAT(taps, ElementsAre(Vec2{100, 150}, Vec2{100, 150}));
  EXPECT_EQ(director.frameSize(), (Size{400, 200}));
}

TEST_F(WindowLoop, EscapeIsTheBackKeyAndTextEntryFollowsTheFocus) {
  std::vector<Key> released;
  director.runningScene()->listen<KeyListener>()->onReleased = [&](Key key) { released.push_back(key); };
  for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) send({.key = {.type = type, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_THAT(released, ElementsAre(Key::Back));
  EXPECT_FALSE(SDL_IsTextInputActive());

  std::string typed;
  auto* field = director.runningScene()->listen<TextListener>();
  field->onText = [&](std::string_view text) { typed += text; };
  director.input().focusText(field);
  window->runFrame(0);
  EXPECT_TRUE(SDL_IsTextInputActive());
  send({.text = {.type = SDL_TEXTINPUT, .text = "한"}});
  EXPECT_EQ(typed, "한");
}

TEST_F(WindowLoop, TheGameStandsStillWhileMinimised) {
  std::string heard;
  window->onMinimized = [&] { heard += "away "; };
  window->onRestored = [&] { heard += "back "; };
  const auto tell = [&](Uint8 event) { send({.window = {.type = SDL_WINDOWEVENT, .event = event}}); };
  // Restoring a window that was not minimised must stay unreported: "back" is expected once, after
  // "away".
  tell(SDL_WINDOWEVENT_RESTORED);
  const double time = director.runningTime();
  tell(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_EQ(director.runningTime(), time);
  tell(SDL_WINDOWEVENT_RESTORED);
  EXPECT_GT(director.runningTime(), time);
  EXPECT_EQ(heard, "away back ");
}

TEST_F(WindowLoop, RunsAtMostSixtyFramesASecondUntilClosed) {
  int frames = 0;
  director.afterUpdate = [&] {
    SDL_Event quit{.type = SDL_QUIT};
    if (++frames == 12) SDL_PushEvent(&quit);
  };
  const auto start = std::chrono::steady_clock::now();
  window->run();
  EXPECT_EQ(frames, 12);
  // Twelve frames of a sixtieth of a second take 200 ms. There is no upper bound, so a slow
  // machine cannot fail the test.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds{200});
}

TEST(WindowWithoutDisplay, SaysSo) {
  const TempDir noSockets;
  // With WAYLAND_DISPLAY unset, a Wayland client still tries the default socket in this folder, so
  // the variable points to an empty one.
  setenv("XDG_RUNTIME_DIR", noSockets.path().c_str(), 1);
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
  // Resetting a hint returns it to its environment variable, so this drops the "offscreen" of the
  // other tests and has to follow the unsetenv() above.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  const auto open = [] { const Window window{"Test", {400, 200}}; };
  EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

TEST(Desktop, OnlyWebAddressesMayBeOpened) {
  for (const char* url : {"https://example.com/?a=1&b=2", "http://127.0.0.1", "mailto:help@example.com"}) {
    EXPECT_TRUE(desktop::isWebAddress(url)) << url;
  }
  for (const char* url : {"", "file:///etc/passwd", "/usr/bin/env", "--help", "https://example.com/\nmore"}) {
    EXPECT_FALSE(desktop::isWebAddress(url)) << url;
  }
}

TEST(Desktop, AnErrorBoxSaysTheWholeMessageInLinesThatFitASmallScreen) {
  struct Case {
    std::string_view message;
    std::string lines;
  };
  // With ten characters to a line, "one two three" would take 13, so the break falls after "two".
  // A word of 21 letters is cut into 10, 10 and 1, and the next word joins the remainder. Runs of
  // spaces shrink to one, and "spaced out" just fits.
  for (const auto& [message, lines] :
       {Case{"short", "short"}, Case{"one two three four", "one two\nthree four"},
        Case{"one\ntwo three", "one\ntwo three"}, Case{"abcdefghijklmnopqrstu x", "abcdefghij\nklmnopqrst\nu x"},
        Case{"  spaced   out  ", "spaced out"}, Case{"", ""}}) {
    EXPECT_EQ(desktop::wrappedLines(message, 10), lines) << message;
  }
  const std::string failure =
      "cannot open the data folder /home/player/.local/share/corvane/a/very/long/path/indeed/server/world.sqlite: "
      "the disk is full or the folder is read-only, so nothing was started";
  const std::string wrapped = desktop::wrappedLines(failure, 60);
  std::string joined;
  for (const auto line : std::views::split(wrapped, '\n')) {
    EXPECT_LE(std::ranges::distance(line), 60);
    joined.append(line.begin(), line.end());
  }
  // A line break may stand in for a space or fall inside a word, so both texts are compared
  // without either.
  std::string unspaced = failure;
  std::erase(unspaced, ' ');
  std::erase(joined, ' ');
  EXPECT_EQ(joined, unspaced) << "nothing of the message is lost";
}

}  // namespace
}  // namespace engine
