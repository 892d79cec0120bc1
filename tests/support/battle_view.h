/*
 * Gives journeys short ways into the running battle. Nothing is kept here: each call reads the
 * game's shared state or the player's layer anew.
 */
#pragma once

#include <fmt/format.h>

#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/field_mode.h"
#include "battle/flow/play/game_play_manager.h"
#include "common/game_static.h"
#include "support/player.h"
#include "ui/framework/layer/base_layer.h"

// What a journey looks at in a battle.

[[nodiscard]] inline CharacterManager& fighters() {
  return *CharacterManager::getInstancePtr();
}

[[nodiscard]] inline eGame_Play_Type playState() {
  return GameStatic::m_nPlayState;
}

template <class Mode = FieldMode>
[[nodiscard]] Mode& battleMode(const Player& player) {
  // The layer must have a game mode by now. One of another type than `Mode` throws
  // `std::bad_cast`, so a wrong mode ends the test at once.
  return dynamic_cast<Mode&>(*player.layer().gameMode());
}

inline void waitForState(Player& player, eGame_Play_Type state, Driver::Seconds limit = Driver::kPatience) {
  player.waitUntil([state] { return playState() == state; }, limit, fmt::format("the play state {}", state));
}

/// They die in their next step.
inline void knockOut(const CharacterList& team) {
  for (Character* fighter : team) fighter->SetAbility(AbilityType::ThisHp, 0);
}
