/*
 * Runs the scene's step over two rosters and keeps them steady while callbacks enlist and leave. A
 * leaving entry blanks its seat instead of shifting the others, and the gaps close when the next
 * pass over that roster starts.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/node.h"
#include "engine/scene/node_tasks.h"

namespace engine {

template <class T>
void Scheduler::Roster<T>::add(T* entry, uint32_t& slot) {
  if (slot != 0) return;
  seats_.push_back({entry, &slot});
  slot = static_cast<uint32_t>(seats_.size());
}

template <class T>
void Scheduler::Roster<T>::remove(uint32_t& slot) {
  if (slot == 0) return;
  seats_[slot - 1] = {};
  slot = 0;
  hasGaps_ = true;
}

template <class T>
void Scheduler::Roster<T>::closeGaps() {
  std::erase_if(seats_, [](const Seat& seat) { return seat.entry == nullptr; });
  uint32_t slot = 0;
  // With seats A, gap, C, the slot of C drops from 3 to 2. Without this, remove() would blank the
  // wrong seat.
  for (const Seat& seat : seats_) *seat.slot = ++slot;
  hasGaps_ = false;
}

template <class T>
template <class Visitor>
void Scheduler::Roster<T>::forEach(Visitor visitor) {
  if (hasGaps_) closeGaps();
  // Taken once, so seats that a visitor adds lie beyond this pass. Access by index survives the
  // reallocation they may cause.
  const size_t count = seats_.size();
  for (size_t index = 0; index < count; ++index) {
    if (T* entry = seats_[index].entry) visitor(*entry);
  }
}

void Scheduler::step(float dt) {
  const float scaled = dt * timeScale_;
  tasks_.forEach([&](NodeTasks& tasks) { tasks.stepActions(scaled); });
  updates_.forEach([&](Node& node) {
    if (node.isRunning() && !node.isPaused()) node.update(scaled);
  });
  tasks_.forEach([&](NodeTasks& tasks) {
    tasks.stepTimers(scaled);
    if (tasks.empty()) removeTasks(tasks);
  });
}

void Scheduler::addUpdate(Node& node) {
  updates_.add(&node, node.updateSlot_);
}

void Scheduler::removeUpdate(Node& node) {
  updates_.remove(node.updateSlot_);
}

void Scheduler::addTasks(NodeTasks& tasks) {
  tasks_.add(&tasks, tasks.slot_);
}

void Scheduler::removeTasks(NodeTasks& tasks) {
  tasks_.remove(tasks.slot_);
}

}  // namespace engine
