#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Node;
class NodeTasks;

/// Advances the running scene: all actions, then all updates, then all timers. Nodes enlist themselves; what enlists
/// during a pass waits for the next one.
class Scheduler {
 public:
  /// The game speed. At 0 everything is still called, with no time passing.
  [[nodiscard]] float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale; }

  /// One step of `dt` unscaled seconds.
  void step(float dt);

 private:
  friend class Node;
  friend class NodeTasks;

  /// Entries in order of enlisting. Each keeps its own slot number (0 while it is not listed), so that leaving takes
  /// no search.
  template <class T>
  class Roster {
   public:
    void add(T* entry, uint32_t& slot);
    void remove(uint32_t& slot);
    template <class Visitor>
    void forEach(Visitor visitor);

   private:
    void closeGaps();

    struct Seat {
      T* entry;
      uint32_t* slot;
    };
    std::vector<Seat> seats_;
    bool hasGaps_ = false;
  };

  void addUpdate(Node& node);
  void removeUpdate(Node& node);
  void addTasks(NodeTasks& tasks);
  void removeTasks(NodeTasks& tasks);

  Roster<Node> updates_;
  Roster<NodeTasks> tasks_;
  float timeScale_ = 1;
};

}  // namespace engine
