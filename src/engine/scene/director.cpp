/*
 * Drives one scene through the frame loop: posted work and scheduler steps, then drawing, then the
 * freeing of unreferenced objects. Real time reaches the scheduler either directly or cut into
 * fixed steps.
 */
#include "engine/scene/director.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_thread.h"

namespace engine {

Director& Director::instance() {
  // Never destroyed: nodes that static objects hold outlive every other static.
  static auto* director = new Director;
  return *director;
}

void Director::runScene(Scene* scene) {
  if (scene == scene_) return;
  // This reference holds the old scene until its teardown returns, even if `scene_` changes
  // meanwhile.
  if (const Ref<Scene> old = scene_) {
    old->setRunning(false);
    old->cleanUp();
  }
  scene_ = scene;
  if (!scene) return;
  scene->revive();
  scene->setRunning(true);
}

void Director::update(float elapsed) {
  if (paused_) return;
  if (std::exchange(justResumed_, false)) elapsed = 0;
  runningTime_ += elapsed;
  game_thread::runPosted();
  if (fixedStep_) {
    runFixedSteps(elapsed);
  } else {
    step(elapsed);
  }
}

void Director::runFixedSteps(float elapsed) {
  accumulator_ += elapsed;
  // After 0.06 seconds 3.6 steps are due: 0.6 stays in the accumulator, two steps run and the
  // third is dropped.
  const double due = std::floor(accumulator_ / kFixedStep);
  accumulator_ -= due * kFixedStep;
  const int steps = static_cast<int>(std::min<double>(due, kMaxFixedStepsPerFrame));
  // The mode is read again each round because a step may switch it off.
  for (int count = 0; count < steps && fixedStep_; ++count) {
    step(kFixedStep);
    steppedTime_ += kFixedStep;
  }
}

void Director::step(float dt) {
  if (beforeUpdate) beforeUpdate();
  scheduler_.step(dt);
  if (afterUpdate) afterUpdate();
}

void Director::draw(DrawList& list) {
  if (scene_) scene_->visit(list, Transform{});
}

void Director::endFrame() {
  ++frameCount_;
  input_.dropLostFocus();
  Object::freeUnreferenced();
}

void Director::setFixedStep(bool enabled) {
  if (fixedStep_ != enabled) accumulator_ = 0;
  fixedStep_ = enabled;
}

void Director::resume() {
  if (paused_) justResumed_ = true;
  paused_ = false;
}

void Director::reset() {
  // The scene, the hooks and the posts go before the freeing, so that objects they alone held can
  // be freed by it. The frame size is left as it is.
  runScene(nullptr);
  input_.reset();
  beforeUpdate = nullptr;
  afterUpdate = nullptr;
  game_thread::discardPosted();
  Object::freeUnreferenced();

  scheduler_.setTimeScale(1);
  setFixedStep(false);
  runningTime_ = 0;
  steppedTime_ = 0;
  frameCount_ = 0;
  paused_ = false;
  justResumed_ = false;
  ended_ = false;
}

}  // namespace engine
