#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

class Object;

/// Names an object without keeping it alive. Plain data, so it may travel in a byte stream. Game thread only.
struct ObjectHandle {
  uint32_t slot = 0;
  uint32_t generation = 0;

  /// The object, or null once it is gone.
  [[nodiscard]] Object* resolve() const;
  bool operator==(const ObjectHandle&) const = default;
};

/// Base of everything that is shared through `Ref` and `Weak`. Create objects with `make`, never on the stack.
///
/// An object whose last `Ref` goes is freed at the end of the frame, unless something has taken a new `Ref` by then.
/// A plain pointer is therefore a borrow that stays valid until the frame ends.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// How many `Ref`s hold the object: a cache that sees 1 is its only user.
  [[nodiscard]] int refCount() const { return refCount_.load(std::memory_order_relaxed); }
  [[nodiscard]] ObjectHandle handle() const;

  /// Frees the objects that nothing holds any more. The director calls this at the end of each frame.
  static void freeUnreferenced();

 protected:
  /// A retired object reads as gone through its weak handles, although its memory is still there.
  void setRetired(bool retired) { retired_ = retired; }
  [[nodiscard]] bool isRetired() const { return retired_; }

  /// Runs just before the destructor, while virtual calls still reach the derived class.
  virtual void beforeFree() {}

 private:
  template <class T>
  friend class Ref;
  friend struct ObjectHandle;

  void retain() const { refCount_.fetch_add(1, std::memory_order_relaxed); }
  void release() const;

  mutable std::atomic<int> refCount_ = 0;
  mutable uint32_t slot_ = 0;
  mutable std::atomic<bool> awaitsFree_ = false;
  bool retired_ = false;
};

}  // namespace engine
