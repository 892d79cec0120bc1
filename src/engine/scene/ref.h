#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/scene/object.h"

namespace engine {

/// Keeps an `Object` alive. Converts to and from a plain pointer; `T` may be incomplete where a `Ref` is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object) { retain(); }
  Ref(const Ref& other) : object_(other.object_) { retain(); }
  Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}
  ~Ref() {
    if (object_) object_->release();
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  [[nodiscard]] T* get() const { return static_cast<T*>(const_cast<Object*>(object_)); }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  void reset() { *this = nullptr; }

 private:
  void retain() const {
    if (object_) object_->retain();
  }

  const Object* object_ = nullptr;
};

/// Watches an `Object` without keeping it alive: reads null from the moment that its last `Ref` goes or, for a node,
/// that it is torn down. Trivially copyable. Game thread only.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* object) : handle_(object ? object->handle() : ObjectHandle{}) {}
  template <class U>
  requires std::convertible_to<U*, T*> Weak(const Ref<U>& object) : Weak(object.get()) {}

  [[nodiscard]] T* get() const { return static_cast<T*>(handle_.resolve()); }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  void reset() { handle_ = {}; }

 private:
  ObjectHandle handle_;
};

template <class T, class... Args>
[[nodiscard]] Ref<T> make(Args&&... args) {
  return Ref<T>(new T(std::forward<Args>(args)...));
}

/// Makes a `T` and runs its `init()`; null when that fails.
template <class T, class... Args>
[[nodiscard]] Ref<T> create(Args&&... args) {
  Ref<T> object = make<T>(std::forward<Args>(args)...);
  if (!object->init()) return nullptr;
  return object;
}

}  // namespace engine
