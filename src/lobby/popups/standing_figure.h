#pragma once

#include "engine/scene/ref.h"
#include "registry/ids.h"

class Character;
namespace engine {
class Node;
}

/// A character that poses in a popup.
class StandingFigure {
 public:
  /// Replaces the present one.
  void show(DataId character, engine::Node* holder);
  void remove();
  [[nodiscard]] bool isShown() const;

 private:
  engine::Weak<Character> figure_;
};
