#pragma once

#include <cstdint>
#include <string>

#include "data/data_base.h"

/// A fighter or a lobby figure. The table is not one of the TableSet's: its owner reads it with `readTable`.
struct DataCharacter : DataBase {
  bool ParsingStream(csv::istringstream& row);

  static constexpr const char* kFile = "jsondata/Character.csv";

  enum class Side : int32_t { Hero = 1, Npc = 2 };

  [[nodiscard]] bool isLongDistance() const { return attackType == 1; }
  /// Whether the animation controller turns the figure; otherwise its node is mirrored.
  [[nodiscard]] bool turnsByAnimation() const { return facingRule == 1; }

  uint32_t groupId = 0;
  std::string name;
  Side side{};
  bool superArmor = false;
  int32_t facingRule = 0;
  int32_t attackType = 0;
  int32_t zodiacId = 0;
  std::string animationPrefix;  ///< Leads "char_idle", "char_move" and the other animation names.
  int32_t sightRange = 0;
  int32_t attackLength = 0;     ///< Horizontal reach.
  int32_t attackYDistance = 0;  ///< Vertical reach.
  float scale = 0;
  float height = 0;
  float bodyWidth = 0;
  float gaugeHeight = 0;  ///< Of the HP gauge above the feet.
  std::string idleSound;
  std::string skeletonPath;
  std::string characterText19;
  std::string illustration;  ///< "character/card/" + this + ".jpg".
  std::string characterText21;
  std::string characterText22;
  std::string cardArt;  ///< "character/card/" + this + ".png".
  std::string icon;     ///< The face: a sprite frame, without extension.
};
