#pragma once

#include <cstdint>
#include <functional>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace engine {

/// Runs the scene. The owner of the loop feeds `input()`, then calls `update`, `draw` and, once the draw list has been
/// used, `endFrame`. Game thread only.
class Director {
 public:
  static constexpr float kFixedStep = 1.0f / 60;
  static constexpr int kMaxFixedStepsPerFrame = 2;

  static Director& instance();

  [[nodiscard]] Scheduler& scheduler() { return scheduler_; }
  [[nodiscard]] Input& input() { return input_; }

  [[nodiscard]] Scene* runningScene() const { return scene_; }
  /// Tears the running scene down and runs this one, at once. Safe inside any callback of the old scene.
  void runScene(Scene* scene);

  /// The size of the window's drawing area in pixels, which is all of the world that is visible.
  [[nodiscard]] Size frameSize() const { return frameSize_; }
  void setFrameSize(Size size) { frameSize_ = size; }
  /// The point of the world that the camera looks at.
  [[nodiscard]] Vec2 cameraPosition() const { return frameSize_.center(); }

  /// Runs what was posted to the game thread, then steps the scheduler for `elapsed` seconds of real time.
  void update(float elapsed);
  /// Walks the scene into the list.
  void draw(DrawList& list);
  /// Frees what the frame let go; plain pointers to those objects are invalid from here on.
  void endFrame();

  /// In fixed-step mode a frame runs as many steps of `kFixedStep` as are due, up to the limit, and drops the rest.
  void setFixedStep(bool enabled);
  [[nodiscard]] bool isFixedStep() const { return fixedStep_; }
  /// Called around each step of the scheduler, when set.
  std::function<void()> beforeUpdate;
  std::function<void()> afterUpdate;

  /// Real seconds of all frames so far, and the seconds run as fixed steps.
  [[nodiscard]] double runningTime() const { return runningTime_; }
  [[nodiscard]] double steppedTime() const { return steppedTime_; }
  [[nodiscard]] uint64_t frameCount() const { return frameCount_; }

  /// While paused, `update` does nothing; the first frame after `resume` takes no time.
  void pause() { paused_ = true; }
  void resume();
  [[nodiscard]] bool isPaused() const { return paused_; }

  /// Asks the owner of the loop to leave it after this frame.
  void end() { ended_ = true; }
  [[nodiscard]] bool hasEnded() const { return ended_; }

  /// Drops the scene and pending posts, frees everything and returns to the starting state: the last call of a run.
  void reset();

 private:
  Director() = default;
  void step(float dt);
  void runFixedSteps(float elapsed);

  Scheduler scheduler_;
  Input input_;
  Ref<Scene> scene_;
  Size frameSize_{1280, 720};
  double accumulator_ = 0;
  double runningTime_ = 0;
  double steppedTime_ = 0;
  uint64_t frameCount_ = 0;
  bool fixedStep_ = false;
  bool paused_ = false;
  bool justResumed_ = false;
  bool ended_ = false;
};

}  // namespace engine
