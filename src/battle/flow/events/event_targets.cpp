/*
 * Works out whom an event acts on from the ids that a search left with its owner.
 */
#include "battle/flow/events/event_targets.h"

#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"

CharacterList targetsOf(Character* owner) {
  if (!owner) return {};
  // The stored ids decide this, not the survivors: if every found target is gone, the result is
  // empty and the owner is not put in their place.
  if (owner->foundTargets.empty()) return {owner};
  CharacterList targets;
  for (const InstanceId id : owner->foundTargets) {
    if (Character* target = CharacterManager::getInstancePtr()->GetCharacter(id)) targets.push_back(target);
  }
  return targets;
}

CharacterList takeTargetsOf(Character* owner) {
  CharacterList targets = targetsOf(owner);
  // Cleared only after the list is made, so the caller still gets these targets.
  if (owner) owner->foundTargets.clear();
  return targets;
}
