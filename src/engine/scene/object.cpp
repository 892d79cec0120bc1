#include "engine/scene/object.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

/// What weak handles point into. Slot 0 stays empty: it is the null handle.
struct HandleTable {
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
  };
  std::vector<Slot> slots{1};
  std::vector<uint32_t> unused;
};

struct ReleasedObjects {
  std::mutex mutex;
  std::vector<Object*> objects;
};

// Neither is ever destroyed, since static objects may drop their references late in the exit.
HandleTable& handleTable() {
  static auto* table = new HandleTable;
  return *table;
}

ReleasedObjects& released() {
  static auto* objects = new ReleasedObjects;
  return *objects;
}

}  // namespace

Object* ObjectHandle::resolve() const {
  const auto& slots = handleTable().slots;
  if (slot >= slots.size() || slots[slot].generation != generation) return nullptr;
  Object* object = slots[slot].object;
  if (!object || object->retired_) return nullptr;
  return object->awaitsFree_ && object->refCount() == 0 ? nullptr : object;
}

Object::~Object() {
  if (slot_ == 0) return;
  HandleTable& table = handleTable();
  table.slots[slot_].object = nullptr;
  ++table.slots[slot_].generation;
  table.unused.push_back(slot_);
}

ObjectHandle Object::handle() const {
  HandleTable& table = handleTable();
  if (slot_ == 0) {
    if (table.unused.empty()) {
      slot_ = static_cast<uint32_t>(table.slots.size());
      table.slots.emplace_back();
    } else {
      slot_ = table.unused.back();
      table.unused.pop_back();
    }
    table.slots[slot_].object = const_cast<Object*>(this);
  }
  return {slot_, table.slots[slot_].generation};
}

void Object::release() const {
  for (int count = refCount(); count > 1;) {
    if (refCount_.compare_exchange_weak(count, count - 1, std::memory_order_acq_rel)) return;
  }
  // The last reference goes under the lock, so that the game thread cannot free the object in the middle of this.
  const std::lock_guard lock(released().mutex);
  if (--refCount_ == 0 && !awaitsFree_.exchange(true)) released().objects.push_back(const_cast<Object*>(this));
}

void Object::freeUnreferenced() {
  ReleasedObjects& list = released();
  std::unique_lock lock(list.mutex);
  // Freeing an object releases what it holds, so the list grows while it is walked.
  // NOLINTNEXTLINE(modernize-loop-convert): a push_back would leave a range loop's iterators dangling.
  for (size_t index = 0; index < list.objects.size(); ++index) {
    Object* object = list.objects[index];
    if (object->refCount() == 0) {
      lock.unlock();
      object->beforeFree();
      lock.lock();
    }
    if (object->refCount() > 0) {
      object->awaitsFree_ = false;
      continue;
    }
    lock.unlock();
    delete object;
    lock.lock();
  }
  list.objects.clear();
}

}  // namespace engine
