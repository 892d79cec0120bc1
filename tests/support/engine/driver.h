#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/listeners.h"
#include "engine/render/image.h"
#include "engine/scene/scene.h"
#include "support/engine/temp_dir.h"

/// What a driver throws when it cannot do as it is told. Left uncaught, it ends the test as a failure.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Runs the engine without a window, frame by frame, and acts on it as a person would. One at a time.
///
/// It starts with an empty scene, a data directory of its own, a seeded generator and a wall clock that moves only
/// with the frames. When it goes, each diagnostics miss fails the test; a test that expects one takes it off the
/// record.
///
/// Nodes are asked for by name. "popup > button_ok" means a `button_ok` anywhere below a `popup`. Hidden nodes never
/// match, and of several matches the frontmost one on the screen is taken.
class Driver {
 public:
  using Seconds = std::chrono::duration<double>;

  /// Wednesday 4 June 2025, 12:00; the zone is UTC.
  static constexpr int64_t kStartTime = 1749038400;
  static constexpr Seconds kPatience{10};

  /// A node, or the name of one.
  struct Target {
    Target(const char* query) : name(query) {}
    Target(std::string query) : name(std::move(query)) {}
    Target(engine::Node* exactly) : node(exactly) {}
    template <class T>
    Target(const engine::Ref<T>& exactly) : node(exactly) {}

    std::string name;
    engine::Ref<engine::Node> node;
  };

  explicit Driver(engine::Size frameSize = {1280, 720});
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  virtual ~Driver();

  [[nodiscard]] const TempDir& dataDir() const { return dataDir_; }
  [[nodiscard]] engine::Scene& scene() const;
  /// Makes a `T` in the running scene.
  template <class T, class... Args>
  T* add(Args&&... args) {
    return scene().add<T>(std::forward<Args>(args)...);
  }

  // Time

  /// Whole frames of 1/60 s.
  void step(int frames = 1);
  void run(Seconds duration);
  /// One frame of any length. Background work that is under way gets to finish first.
  void frame(Seconds elapsed);
  /// Moves the wall clock alone, as if the game had been away.
  void moveClock(Seconds amount);

  /// These run frames until the wait is over, and throw after `limit` of game time.
  void waitUntil(const std::function<bool()>& condition, Seconds limit = kPatience,
                 std::string_view what = "the condition");
  engine::Node& waitFor(std::string_view name, Seconds limit = kPatience);
  void waitUntilGone(std::string_view name, Seconds limit = kPatience);
  /// Until some visible text contains these words.
  void waitForText(std::string_view words, Seconds limit = kPatience);

  // Looking

  /// Null when nothing matches.
  [[nodiscard]] engine::Node* find(std::string_view name) const;
  /// In drawing order, whether on the screen or not.
  [[nodiscard]] std::vector<engine::Node*> findAll(std::string_view name) const;
  [[nodiscard]] bool sees(std::string_view name) const { return find(name) != nullptr; }
  /// Throws when nothing matches or the match is not a `T`.
  template <class T = engine::Node>
  [[nodiscard]] T& get(const Target& target) const {
    auto* node = dynamic_cast<T*>(&resolve(target));
    if (!node) fail("\"" + target.name + "\" is another kind of node");
    return *node;
  }

  /// The words of the node or, when it has none, of its first visible descendant that has some.
  [[nodiscard]] std::string text(const Target& target) const;
  /// All visible texts, in drawing order.
  [[nodiscard]] std::vector<std::string> texts() const;
  [[nodiscard]] bool seesText(std::string_view words) const;

  /// What the last frame drew.
  [[nodiscard]] const engine::DrawList& drawList() const { return *drawList_; }
  /// The wall time of the last frame's step and scene walk, without the waits for the network and for background
  /// work that a driver adds to each frame.
  [[nodiscard]] Seconds lastFrameWork() const { return lastFrameWork_; }
  /// Runs a frame that takes no time and rasterises it, on a surface that is kept for the next capture.
  [[nodiscard]] engine::Image capture();
  /// Lets go of the surfaces that captures and checked frames are drawn on, so that nothing of the driver's draws
  /// frames until the next capture makes it again. Not under the address sanitizer, to which the graphics driver's
  /// caches would look leaked.
  static void releaseSurface();
  /// Every how many frames a frame is also rasterised with all of the renderer's shortcuts taken and compared with the
  /// same drawn with none, a frame that differs failing the test; 0 for none. CORVANE_CHECK_FRAMES gives it, as for the
  /// journeys whose runs are named `checked.`: each frame checked costs a journey some ten times what the frame does.
  [[nodiscard]] static int checksEvery();
  /// Where shots go: `shots` in the build directory, or `shots/checked` for a run whose frames are checked, which may
  /// run beside the same journey unchecked.
  [[nodiscard]] static std::filesystem::path shotsDir();
  /// Saves a capture as `<name>.png` in `shotsDir`, and gives the path.
  std::filesystem::path screenshot(std::string_view name);

  // Acting. Each act ends with a frame. Points are frame pixels, y up.

  /// These touch the middle of the node, and throw when it is hidden or off the screen or the touch does not reach it.
  void tap(const Target& target);
  void hold(const Target& target, Seconds duration);
  /// Looks around through `whileHeld` before the finger lifts.
  void hold(const Target& target, Seconds duration, const std::function<void()>& whileHeld);
  void dragBy(const Target& target, engine::Vec2 offset, Seconds duration = Seconds{0.25});

  /// These touch whatever is there.
  void tapAt(engine::Vec2 point);
  void drag(engine::Vec2 from, engine::Vec2 to, Seconds duration = Seconds{0.25});

  /// Positive notches turn away from the user.
  void wheel(const Target& target, float notches);
  void wheelAt(engine::Vec2 point, float notches);
  void press(engine::Key key);
  void back() { press(engine::Key::Back); }
  /// Throws when no text field has the focus.
  void type(std::string_view utf8);
  /// Taps the field first.
  void type(const Target& field, std::string_view utf8);

 protected:
  /// Throws a `DriverError` that also tells what is on the screen.
  [[noreturn]] void fail(const std::string& problem) const;

 private:
  [[nodiscard]] engine::Node& resolve(const Target& target) const;
  [[nodiscard]] engine::Vec2 pointOn(const engine::Node& node) const;
  engine::Vec2 touchDown(const Target& target);
  void slide(engine::Vec2 from, engine::Vec2 to, Seconds duration);
  void lift(engine::Vec2 point);
  void checkFrame();

  TempDir dataDir_;
  std::vector<std::string> searchPaths_;
  std::unique_ptr<engine::DrawList> drawList_;
  Seconds lastFrameWork_{};
  int frames_ = 0;
  /// Of the frames checked, how many and how many over a copied still bottom.
  int framesChecked_ = 0;
  int framesCopied_ = 0;
  int framesUnlike_ = 0;
};
