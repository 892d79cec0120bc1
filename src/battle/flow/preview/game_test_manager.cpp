/*
 * Loads a watched battle with no automatic skill delay and, while the script is read, puts the
 * chosen test character into its hero spawns.
 */
#include "battle/flow/preview/game_test_manager.h"

#include "battle/actors/manager/character_manager.h"
#include "battle/flow/events/spawn_events.h"
#include "common/game_static.h"

bool GameTestManager::SetStage() {
  CharacterManager::getInstancePtr()->autoSkillDelay = 0;
  return ShowPlayManager::SetStage();
}

void GameTestManager::adaptEvent(GameEvent& event) {
  auto* hero = dynamic_cast<EventSpawnHero*>(&event);
  if (hero && GameStatic::m_uTestModeTypeID != 0) hero->characterId = static_cast<int>(GameStatic::m_uTestModeTypeID);
}
