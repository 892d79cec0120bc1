/*
 * Parses the script commands that put fighters on the field or change the scene, and passes them
 * to the mode. SetData must take the arguments in the order of the script, since each read moves
 * on to the next one. Run then hands the event or its data to a hook of the mode, and does nothing
 * without a mode. Starting an arena slot and spawning a soldier also do work of their own around
 * that hook. The enemy events can load their skeletons ahead of the spawn through Cache.
 */
#include "battle/flow/events/spawn_events.h"

#include <cmath>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/arena/game_arena_mode.h"
#include "battle/flow/events/event_args.h"
#include "battle/flow/game_mode.h"
#include "battle/flow/replay/battle_mode_manager.h"

namespace {

constexpr size_t kMaxAiKeyLength = 31;
constexpr size_t kMaxMapNameLength = 127;

// Shortens in place and leaves shorter text alone: with a limit of 31, a key of 40 characters
// keeps its first 31.
void cut(std::string& text, size_t length) {
  if (text.size() > length) text.resize(length);
}

template <class... Keys>
void readAiKeys(EventArgs& args, Keys&... keys) {
  // All the keys are read in one call, in the order given, and only then cut. A key that the
  // script leaves out stays empty, which the cut accepts.
  args.readOptional(keys...);
  (cut(keys, kMaxAiKeyLength), ...);
}

/// What both commands for one enemy end with.
void readEntrance(EventArgs& args, EventSpawnNpc& event) {
  // The order of these reads is the script's: entry point, walking target, the two keys, boss
  // grade. Swapping the first two would make enemies enter at their target.
  event.position = args.wholePoint();
  event.target = args.wholePoint();
  readAiKeys(args, event.entranceKey, event.aiKey);
  args.readOptional(event.bossGrade);
}

}  // namespace

// The player's side

void EventSpawnHero::SetData(EventArgs& args) {
  position = args.wholePoint();
  args.read(characterId, grade);
  readAiKeys(args, aiKey);
}

void EventSpawnHero::Run(GameMode* mode) {
  if (mode) mode->SpawnHero(*this);
}

void EventSpawnHeroLevel::SetData(EventArgs& args) {
  position = args.wholePoint();
  args.read(characterId, grade, level, attribute);
}

void EventSpawnHeroLevel::Run(GameMode* mode) {
  if (mode) mode->SpawnHeroLv(*this);
}

void EventSpawnVip::SetData(EventArgs& args) {
  position = args.wholePoint();
  args.read(characterId, grade, ghost);
  readAiKeys(args, aiKey);
}

void EventSpawnVip::Run(GameMode* mode) {
  if (mode) mode->SpawnVip(*this);
}

// Either side

void EventSpawnArenaHero::SetData(EventArgs& args) {
  position = args.wholePoint();
  args.read(playerSide, arenaSlot, characterId);
}

void EventSpawnArenaHero::Run(GameMode* mode) {
  // The id -1 marks an empty place in the line-up, so nothing is spawned for it.
  if (mode && characterId != kNoCharacter) mode->SpawnArenaHero(*this);
}

void EventArenaAion::SetData(EventArgs& args) {
  args.read(arenaSlot);
}

void EventArenaAion::Run(GameMode* mode) {
  // The cast gives null both for a missing mode and for a mode that is not an arena, so the
  // command has no effect in other battles.
  auto* arena = dynamic_cast<GameArenaMode*>(mode);
  if (!arena) return;
  // The fighters of the slot are already on the field; here they start to count, their AI is
  // switched on and their ghost look ends. The mode hears of the wave only after all of them are
  // ready.
  for (Character* fighter : CharacterManager::getInstancePtr()->arenaList(arenaSlot)) {
    fighter->counted = true;
    fighter->ai().active = true;
    fighter->ani().SetGhost(false);
  }
  arena->RunArenaWave(arenaSlot);
}

void EventSpawnSoldier::SetData(EventArgs& args) {
  position = args.wholePoint();
  args.read(playerSide, characterId);
  args.readOptional(scale);
}

void EventSpawnSoldier::Run(GameMode* mode) {
  if (!mode || characterId == kNoCharacter) return;
  Character* soldier = mode->SpawnSoldier(*this);
  // Scaling and registration need a real fighter, so a spawn that failed ends here and nothing is
  // added to the battle's soldiers.
  if (!soldier) return;
  soldier->setScale(scale);
  BattleModeManager::getInstancePtr()->AddBattleSoldier(soldier, playerSide);
}

// Enemies

void EventSpawnNpc::SetData(EventArgs& args) {
  args.read(characterId, attribute, grade);
  readEntrance(args, *this);
}

void EventSpawnNpc::Run(GameMode* mode) {
  // This command carries no level, so its enemies are of level 1.
  if (mode) mode->SpawnNpc(*this, 1);
}

void EventSpawnNpc::Cache() {
  CharacterManager::getInstancePtr()->SpineCache(characterId, grade);
}

void EventSpawnNpcLv::SetData(EventArgs& args) {
  // The level stands between the grade and the position, so the base's SetData cannot be reused;
  // only the part from the position on is shared.
  args.read(characterId, attribute, grade, level);
  readEntrance(args, *this);
}

void EventSpawnNpcLv::Run(GameMode* mode) {
  if (mode) mode->SpawnNpc(*this, level);
}

void EventSpawnNpcGroup::SetData(EventArgs& args) {
  args.read(groupId, characterId, attribute, grade, level);
  offset = args.wholePoint();
  targetOffset = args.wholePoint();
  readAiKeys(args, entranceKey, aiKey);
}

void EventSpawnNpcGroup::Run(GameMode* mode) {
  if (!mode) return;
  // The owner's position replaces the scripted offset, with fractions dropped towards zero: (12.9,
  // -3.7) becomes (12, -3). The target offset stays as scripted.
  if (const Character* caller = owner()) offset = {std::trunc(caller->position().x), std::trunc(caller->position().y)};
  mode->SpawnNpcGroup(*this);
}

void EventSpawnNpcGroup::Cache() {
  CharacterManager::getInstancePtr()->SpineCache(characterId, grade);
}

// The scene

void EventFadeOut::Run(GameMode* mode) {
  if (mode) mode->FadeOut();
}

void EventChangeMap::SetData(EventArgs& args) {
  args.read(mapName);
  cut(mapName, kMaxMapNameLength);
}

void EventChangeMap::Run(GameMode* mode) {
  if (mode) mode->ChangeMap(mapName);
}

// Takes points until the arguments run out, so the list may have any length. An empty command
// gives an empty list.
void EventPlayerPosition::SetData(EventArgs& args) {
  while (args.remaining() > 0) points.push_back(args.nestedPoint());
}

void EventPlayerPosition::Run(GameMode* mode) {
  if (mode) mode->PlayerPositionFront(points);
}

void EventText::SetData(EventArgs& args) {
  args.read(text);
}

void EventText::Run(GameMode* mode) {
  if (mode) mode->OutText(*this);
}
