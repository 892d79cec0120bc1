#pragma once

#include <cstdint>
#include <string_view>

#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "support/screen_driver.h"

/// A bare field on which the game's own fighters meet, in automatic play: no stage, no HUD and no server.
class FightDriver : public ScreenDriver {
 public:
  FightDriver();
  ~FightDriver() override;

  /// Empties the field and seeds the chance.
  void restart(uint32_t seed = 1);
  Character& hero(uint32_t characterId, engine::Vec2 at, std::string_view aiKey = "");
  Character& enemy(uint32_t characterId, engine::Vec2 at, std::string_view aiKey = "");
  /// Sends a new character into the fight, facing the middle.
  Character& place(Character* character, engine::Vec2 at, std::string_view aiKey);
  /// Whether a side has nobody left standing.
  [[nodiscard]] bool isOver() const;
  [[nodiscard]] GameMode* mode() const;

  CharacterManager& manager = *CharacterManager::getInstancePtr();

 private:
  engine::Weak<GameMode> mode_;
};

/// Gives a fighter that much HP and fills it, for as long as nothing recalculates its numbers.
void setFullHp(Character& fighter, float hp);
