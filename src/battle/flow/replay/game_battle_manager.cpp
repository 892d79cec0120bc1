/*
 * Plays out what `BattleModeManager` has computed. `SetStage` loads the report before the script,
 * because soldier events are fitted to the report's totals as they are read. Ready spawns the
 * fighters and draws their injuries; Progress applies those that are due and moves on to the next
 * bout or to Over, which waits before the lobby. Injury times and bout length are both measured on
 * the process clock, so it restarts with each bout.
 */
#include "battle/flow/replay/game_battle_manager.h"

#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/events/spawn_events.h"
#include "battle/flow/field_layers.h"
#include "battle/flow/field_mode.h"
#include "common/game_static.h"

namespace {

constexpr float kLobbyDelay = 8;

BattleModeManager& replay() {
  return *BattleModeManager::getInstancePtr();
}

}  // namespace

bool GameBattleManager::SetStage() {
  replay().LoadFormation();
  return ShowPlayManager::SetStage();
}

void GameBattleManager::Clear() {
  ShowPlayManager::Clear();
  replay().ClearBattlePlayer();
}

void GameBattleManager::adaptEvent(GameEvent& event) {
  if (auto* soldier = dynamic_cast<EventSpawnSoldier*>(&event)) replay().SetSoldierEvent(*soldier);
}

void GameBattleManager::Set_Ready() {
  ShowPlayManager::Set_Ready();
  replay().CreateBattlePlayer(mode_);
  // Comes after the spawning, which fills the lists of candidates.
  SetInjuryPlayer(0);
}

void GameBattleManager::Set_Scenario() {
  CharacterManager::getInstancePtr()->updateGate = false;
  mode_.layer().SetUiUpdate(false);
}

void GameBattleManager::Set_EndScenario() {
  CharacterManager::getInstancePtr()->updateGate = true;
  // Assigned directly, without `Set_Progress`, which would set the process clock back to zero.
  GameStatic::m_nPlayState = eGame_Play_Type::Progress;
  mode_.layer().SetUiUpdate(true);
}

void GameBattleManager::Play_Progress(float dt) {
  ShowPlayManager::Play_Progress(dt);
  // Checked before the play time, so an injury set for the very end still takes effect in the
  // update that ends the bout.
  injuryPlayerCheck();
  PlayTimeCheck();
}

void GameBattleManager::SetInjuryPlayer(int bout) {
  replay().SetInjuryPlayer(bout);
  injuries_ = replay().injuries();
}

void GameBattleManager::injuryPlayerCheck() {
  const auto isDue = [](const BattleModeManager::Injury& injury) { return injury.time < g_cfProcessTime; };
  for (const BattleModeManager::Injury& injury : injuries_) {
    Character* fighter = isDue(injury) ? CharacterManager::getInstancePtr()->GetCharacter(injury.fighter) : nullptr;
    if (fighter && !fighter->isDead()) fighter->SetAbility(AbilityType::ThisHp, 1);
  }
  // Drops due entries even if the fighter was dead or gone, so each is handled once.
  std::erase_if(injuries_, isDue);
}

void GameBattleManager::PlayTimeCheck() {
  if (g_cfProcessTime <= replay().playTime()) return;
  if (replay().isFiveOnFive || !replay().on30vs30BattleStart()) return ChagneState(eGame_Play_Type::Over);
  SetInjuryPlayer(replay().bout());
  mode_.layer().LayerGameStart();
  g_cfProcessTime = 0;
}

void GameBattleManager::Set_Over() {
  clock_ = 0;
  SetBattleClear();
  mode_.layer().LayerGameStageOver();
}

void GameBattleManager::SetBattleClear() {
  const bool attackerWon = replay().attackerWon();
  BattleModeManager::BattleClear(attackerWon, true);
  BattleModeManager::BattleClear(!attackerWon, false);
  // Judged from the player's side: a beaten attacker is a win for a defending player.
  mode_.showBanner(attackerWon == replay().isPlayerAttacking() ? FieldMode::kWinBanner : FieldMode::kLoseBanner);
}

void GameBattleManager::Play_Over(float dt) {
  clock_ += dt;
  if (clock_ > kLobbyDelay) ChagneState(eGame_Play_Type::GotoLobby);
}
