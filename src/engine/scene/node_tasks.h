#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/action.h"
#include "engine/scene/node.h"

namespace engine {

/// The actions and timers of one node. Internal to `Node` and `Scheduler`.
class NodeTasks {
 public:
  explicit NodeTasks(Node& node) : node_(node) {}
  NodeTasks(const NodeTasks&) = delete;
  NodeTasks& operator=(const NodeTasks&) = delete;
  ~NodeTasks();

  void runAction(Action& action);
  void stopAction(Action* action);
  void stopAllActions();
  [[nodiscard]] int actionCount() const { return static_cast<int>(actions_.size()); }

  enum class Repeat { Once, Forever };
  void schedule(std::string_view key, float interval, Repeat repeat, Node::TimerCallback callback);
  void unschedule(std::string_view key);
  void unscheduleAll() { timers_.clear(); }
  [[nodiscard]] bool isScheduled(std::string_view key) const { return findTimer(key) != nullptr; }

  void stepActions(float dt);
  void stepTimers(float dt);
  [[nodiscard]] bool empty() const { return actions_.empty() && timers_.empty(); }

 private:
  friend class Scheduler;

  /// An object, so that a callback that drops its own timer lives to the end of the frame.
  struct Timer : Object {
    std::string key;
    Node::TimerCallback callback;
    float interval = 0;
    Repeat repeat = Repeat::Forever;
    double waited = 0;
    float sinceLastCall = 0;
  };

  [[nodiscard]] Timer* findTimer(std::string_view key) const;
  [[nodiscard]] bool isActive() const { return node_.isRunning() && !node_.isPaused(); }

  Node& node_;
  std::vector<Ref<Action>> actions_;
  std::vector<Ref<Timer>> timers_;
  uint32_t slot_ = 0;
};

}  // namespace engine
