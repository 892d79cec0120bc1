#pragma once

#include "engine/scene/geometry.h"

namespace engine {

class Node;

enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

/// One finger, or the mouse while its button is down. Points are in world space: frame pixels, y up.
struct Touch {
  int id = 0;
  Vec2 location;
  Vec2 previous;
  Vec2 start;
  /// The node whose listener is being called.
  Node* target = nullptr;

  [[nodiscard]] Vec2 delta() const { return location - previous; }
};

}  // namespace engine
