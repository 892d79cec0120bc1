#pragma once

#include <cstdint>

#include "engine/scene/ref.h"

namespace engine {
class Node;
}
class BaseLayer;
class Character;

/// The lobby figure of a member of staff that a facility's screen shows in its holder. The screen owns it: it goes
/// when the screen hides, clears or is destroyed.
class NpcFigure {
 public:
  NpcFigure() = default;
  NpcFigure(const NpcFigure&) = delete;
  NpcFigure& operator=(const NpcFigure&) = delete;
  ~NpcFigure() { remove(); }

  /// Keeps the figure it has when that is of `keepFor`; otherwise makes one of `characterId`, idling at 0.7 scale. A
  /// character without a row makes none.
  void show(BaseLayer* layer, engine::Node* holder, uint32_t characterId, uint32_t keepFor);
  void remove();
  /// Waves twice and idles again; nothing without a figure. True when it played.
  bool playLevelUp();

  [[nodiscard]] Character* get() const;

 private:
  engine::Weak<Character> figure_;
};
