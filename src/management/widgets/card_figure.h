#pragma once

#include "engine/scene/ref.h"
#include "registry/ids.h"

class Character;
class GameItem;
namespace engine {
class Node;
}

/// A character card standing in a popup as its skeleton, idle. The character information, the avatar and the jewel
/// popup show the representative character this way.
class CardFigure {
 public:
  CardFigure() = default;
  CardFigure(const CardFigure&) = delete;
  CardFigure& operator=(const CardFigure&) = delete;
  ~CardFigure() { remove(); }

  /// Keeps the figure when it stands for the same card already; otherwise replaces it. Null, or a holder of null,
  /// only removes it: a figure is never made without a card.
  void show(GameItem* card, engine::Node* holder);
  void remove();

  [[nodiscard]] bool isShown() const;
  [[nodiscard]] Character* figure() const;

 private:
  engine::Weak<Character> figure_;
  CardId card_ = 0;
};
