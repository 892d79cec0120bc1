#pragma once

#include <functional>
#include <memory>

#include "engine/actions/action.h"

namespace engine {

namespace layout {
struct Animation;
}

/// Plays the keys of a layout on a root of that layout; see `Layouts::timeline`. It starts out set to play once from
/// the first frame to the last. A play that does not loop is done at its last frame, whose pose stays.
class Timeline : public Action {
 public:
  static constexpr float kFramesPerSecond = 60;

  explicit Timeline(std::shared_ptr<const layout::Animation> animation);

  /// Plays all of it, or from one frame to another; a loop goes back to `first`.
  void play(bool loop) { play(0, lastFrame(), loop); }
  void play(int first, int last, bool loop);
  /// Moves to a frame within the range being played.
  void seek(int frame);
  void pause() { playing_ = false; }
  void resume() { playing_ = true; }
  [[nodiscard]] bool isPlaying() const { return playing_ && !ended_; }
  /// Moves on by these seconds times the speed, even while paused: for a timeline that the game steps itself.
  void advance(float seconds);

  void setSpeed(float speed) { speed_ = speed; }
  [[nodiscard]] float speed() const { return speed_; }
  [[nodiscard]] int currentFrame() const;
  [[nodiscard]] int lastFrame() const;

  /// Runs at the end of each pass. It may replace itself, play again, stop the action or remove the node.
  void setLastFrameCallback(std::function<void()> callback) { lastFrameCallback_ = std::move(callback); }

  void startWithTarget(Node* target) override;
  void step(float dt) override;
  [[nodiscard]] bool isDone() const override { return ended_; }

 private:
  void pose() const;

  std::shared_ptr<const layout::Animation> animation_;
  std::function<void()> lastFrameCallback_;
  Weak<Node> root_;
  double frame_ = 0;
  int first_ = 0;
  int last_ = 0;
  float speed_ = 1;
  bool loop_ = false;
  bool playing_ = true;
  bool ended_ = false;
};

}  // namespace engine
