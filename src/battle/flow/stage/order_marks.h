#pragma once

#include <optional>

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
}

/// What shows an order on the ground: a ring under the fighter, one at its goal, and a line between them.
class OrderMarks {
 public:
  enum class Color { Green, Red };

  /// Keeps them there until `hide`.
  void show(Color color, engine::Vec2 fighter, engine::Vec2 goal);
  void hide();
  /// Plays them once, for an order that has ended.
  static void flash(Color color, engine::Vec2 fighter, engine::Vec2 goal);

 private:
  std::optional<Color> shown_;
  engine::Weak<engine::Node> line_;
  engine::Weak<engine::Node> fighterRing_;
  engine::Weak<engine::Node> goalRing_;
};
