#pragma once

#include "engine/scene/ref.h"

namespace engine {

class Node;

/// Something that a node does over time; see `Node::runAction`. An action runs on one node at a time, and starting it
/// again rewinds it.
class Action : public Object {
 public:
  /// Overrides call the base first.
  virtual void startWithTarget(Node* target) { target_ = target; }
  /// Once a step, with the scaled seconds.
  virtual void step(float dt) = 0;
  [[nodiscard]] virtual bool isDone() const = 0;
  /// Runs when the action is done, but not when it is stopped early. Overrides call the base last.
  virtual void stop() { target_ = nullptr; }
  /// The action has been stopped early. Only actions that hold other actions need to override this.
  virtual void cancel() { cancelled_ = true; }

  [[nodiscard]] Node* target() const { return target_; }

 protected:
  /// Whether the action has been stopped early, perhaps by a callback of the step in progress.
  [[nodiscard]] bool isCancelled() const { return cancelled_; }
  /// Starts an action, or a part of this one, afresh.
  static void launch(Action& action, Node* target);

 private:
  friend class NodeTasks;

  Node* target_ = nullptr;
  bool cancelled_ = false;
};

/// An action of a known length. Most subclasses override only `update`.
class IntervalAction : public Action {
 public:
  /// A duration of 0 or less finishes in the first step.
  explicit IntervalAction(float duration) : duration_(duration > 0 ? duration : 0) {}

  /// Shows the state at fraction `t` of the duration: 0 in the first step and exactly 1 in the last.
  virtual void update(float /*t*/) {}

  void startWithTarget(Node* target) override;
  /// An override that does not call the base is never done.
  void step(float dt) override;
  [[nodiscard]] bool isDone() const override { return stepped_ && elapsed() >= duration_; }

  [[nodiscard]] float duration() const { return duration_; }
  [[nodiscard]] float elapsed() const { return static_cast<float>(elapsed_); }

 private:
  float duration_;
  double elapsed_ = 0;  // In single precision a countdown of days would stop advancing.
  bool stepped_ = false;
};

}  // namespace engine
