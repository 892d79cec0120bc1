/*
 * Keeps the owner as a weak reference, so an event never prolongs a fighter's life.
 */
#include "battle/flow/events/game_event.h"

#include "battle/actors/fighter/character.h"

void GameEvent::SetCharacter(Character* owner) {
  owner_ = owner;
}

Character* GameEvent::owner() const {
  return owner_;
}
