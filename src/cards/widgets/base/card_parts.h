#pragma once

#include <string_view>
#include <vector>

namespace engine {
class Button;
class Node;
class Sprite;
class Text;
}  // namespace engine

/// Shows or hides a part that may be missing.
void showPart(engine::Node* part, bool shown);

/// A card's frame: the button that takes its touches, its picture and its name. Any of them may be null.
struct sCardBaseFrame {
  void Init(engine::Node& root);
  /// An empty name leaves no picture.
  void setDeckImg(std::string_view picture, bool grey = false) const;

  engine::Button* button = nullptr;
  engine::Sprite* image = nullptr;
  engine::Node* imageHolder = nullptr;  ///< For layouts without an `image`.
  engine::Text* modifier = nullptr;
  engine::Text* name = nullptr;
};

/// A card's grade: "star_1", "star_2", ... over a strip of empty stars.
struct sCardStar {
  /// Hides the stars and their frame.
  void Init(engine::Node& root);
  /// Shows the frame, the strip and that many stars.
  void show(int grade) const;
  /// Hides the frame, the strip and the stars.
  void hide() const;

  engine::Node* frame = nullptr;
  engine::Node* emptyStrip = nullptr;
  std::vector<engine::Node*> stars;
};

/// The nodes of one card layout. The layouts share their names and each has what it needs, so any may be null.
struct CardParts {
  CardParts() = default;
  /// Finds the parts, and hides the level, the stars, the covers and the marks.
  explicit CardParts(engine::Node& layout);

  engine::Node* root = nullptr;
  sCardBaseFrame frame;
  sCardStar stars;

  engine::Node* levelBadge = nullptr;
  engine::Text* levelNumber = nullptr;
  engine::Node* rarityPlate = nullptr;  ///< Takes the rarity's colour.

  engine::Node* rarityHolder = nullptr;
  engine::Node* attributeHolder = nullptr;
  engine::Node* stateHolder = nullptr;
  engine::Node* enchantHolder = nullptr;

  engine::Node* choiceFrame = nullptr;
  engine::Node* blackLayer = nullptr;
  engine::Node* newMark = nullptr;
  engine::Node* lockIcon = nullptr;
  engine::Node* wornMark = nullptr;
  engine::Node* zodiacMark = nullptr;
};
