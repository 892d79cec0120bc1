/*
 * Passes raid orders to the fighters and the raid's progress to its HUD. Attack and stun calls go
 * to the AI of the first fighter on the side concerned, looked up anew each time.
 */
#include "battle/screens/layers/raid_layer.h"

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/screens/shows/game_raid_ui.h"

namespace {

AiController* leaderOf(FighterSide side) {
  const CharacterList& team = CharacterManager::getInstancePtr()->team(side);
  // An empty team gives null, and the callers then drop the order.
  return team.empty() ? nullptr : &team.front()->ai();
}

}  // namespace

void RaidLayer::CreateUI() {
  hud_ = createScreens<GameRaidUI>();
}

void RaidLayer::LayerGamePlay() {
  if (!hud_) return;
  // Both sides are set on the HUD before it is told that play has begun.
  hud_->SetPlayer();
  hud_->SetBossMonster();
  hud_->onGamePlay();
}

void RaidLayer::LayerGameStageOver() {
  if (hud_) hud_->onGameEnd();
}

void RaidLayer::PlayerAttack(int slot) {
  if (AiController* raider = leaderOf(FighterSide::Player)) raider->CmdAttack(slot);
}

void RaidLayer::PlayerStun() {
  if (AiController* raider = leaderOf(FighterSide::Player)) raider->CmdStun();
}

void RaidLayer::MonsterAttack(int slot) {
  if (AiController* boss = leaderOf(FighterSide::Enemy)) boss->CmdAttack(slot);
}
