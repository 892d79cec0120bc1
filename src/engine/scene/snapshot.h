#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace engine {

/// Visits the objects that a list holds now, while the visitor is free to change the list. Objects taken out meanwhile
/// are still visited; they live until the frame ends. May nest, and allocates nothing once warm. Game thread only.
template <class T, class Visitor>
void forEachInSnapshot(const std::vector<Ref<T>>& list, Visitor visitor) {
  // Never destroyed: a tree that a static owner drops at exit is still walked through here.
  static auto& stack = *new std::vector<T*>;
  const size_t begin = stack.size();
  const size_t end = begin + list.size();
  stack.insert(stack.end(), list.begin(), list.end());
  for (size_t index = begin; index < end; ++index) visitor(*stack[index]);
  stack.resize(begin);
}

}  // namespace engine
