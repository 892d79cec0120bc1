/*
 * Stages a raid from a mail report and shows its stored outcome instead of working one out.
 * SetStage fetches the report, lets the base class stage the script while adaptEvent notes the
 * spawn events, then writes the report's fighters into them. Later, Progress passes straight to
 * Over, which announces the result and waits before the lobby.
 */
#include "battle/flow/replay/game_raid_manager.h"

#include <fmt/format.h>

#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/events/spawn_events.h"
#include "battle/flow/field_layers.h"
#include "battle/flow/field_mode.h"
#include "battle/flow/replay/battle_mode_manager.h"
#include "mail/model/game_post_manager.h"
#include "mail/model/post_detail.h"

namespace {

constexpr float kShownTimeLimit = 40;
constexpr float kLobbyDelay = 4;
/// What the report's health is a share of.
constexpr float kFullHealth = 10000;

}  // namespace

bool GameRaidManager::SetStage() {
  // The cast gives null for an empty cache as well as for another kind of report, so one check
  // covers both.
  report_ = std::dynamic_pointer_cast<const PostDetailRaid>(
      GamePostManager::getInstancePtr()->cachedDetail(GamePostManager::kCurrentPost));
  if (!report_) return false;
  BattleModeManager::getInstancePtr()->LoadFormation();
  if (!ShowPlayManager::SetStage()) return false;
  // This has to follow the base call, because the spawn pointers it fills in are gathered through
  // adaptEvent.
  ChangeScriptData();
  return true;
}

void GameRaidManager::adaptEvent(GameEvent& event) {
  if (event.name == "spawn_npc") bossSpawn_ = static_cast<EventSpawnNpc*>(&event);
  if (auto* raider = dynamic_cast<EventSpawnHeroLevel*>(&event)) raiderSpawns_.push_back(raider);
}

void GameRaidManager::ChangeScriptData() {
  const std::vector<sPostAtkDeck>& deck = report_->boss.deck;
  for (size_t index = 0; index < raiderSpawns_.size(); ++index) {
    // Raiders are matched to spawns by script order. With five spawns and a deck of three, indexes
    // 3 and 4 get a default card, which overwrites what the script had there.
    const sPostAtkDeck card = index < deck.size() ? deck[index] : sPostAtkDeck{};
    EventSpawnHeroLevel& spawn = *raiderSpawns_[index];
    spawn.characterId = static_cast<int>(card.charType);
    spawn.grade = card.grade;
    spawn.level = card.level;
    spawn.attribute = card.attribute;
  }
  // The pointers belong to script events, so neither list nor boss pointer is kept beyond this
  // call.
  raiderSpawns_.clear();

  if (EventSpawnNpc* spawn = std::exchange(bossSpawn_, nullptr)) {
    spawn->characterId = static_cast<int>(report_->boss.enemy.id);
    spawn->grade = report_->boss.enemy.level;
    spawn->bossGrade = kBossGrade;
  }
}

std::string GameRaidManager::backgroundName() const {
  return fmt::format("{}_{}", background_, report_->boss.enemy.id);
}

void GameRaidManager::Set_Progress() {
  limit_.secondsLeft = kShownTimeLimit;
  ShowPlayManager::Set_Progress();
}

void GameRaidManager::Play_Progress(float dt) {
  ShowPlayManager::Play_Progress(dt);
  limit_.secondsLeft -= dt;
  // The state changes on the first frame, so the limit loses a single dt from its 40 seconds.
  ChagneState(eGame_Play_Type::Over);
}

void GameRaidManager::Set_Over() {
  // Play_Over counts its delay on this clock, so it has to restart here.
  clock_ = 0;
  mode_.layer().LayerGameStageOver();

  const int health = report_->boss.enemy.health;
  // A health of 0 makes one call, (true, true). A health of 2500 makes two: (true, false), then
  // (false, true).
  const bool raidersWon = health < 1;
  BattleModeManager::BattleClear(true, raidersWon);
  if (!raidersWon) BattleModeManager::BattleClear(false, true);

  const CharacterList& enemies = CharacterManager::getInstancePtr()->enemies();
  if (enemies.empty() || enemies.front()->isDead()) return;
  // With a maximum of 10000, a reported health of 2500 leaves the boss at a quarter.
  enemies.front()->SetAbility(AbilityType::MaxHp, kFullHealth);
  enemies.front()->SetAbility(AbilityType::ThisHp, static_cast<float>(health));
}

void GameRaidManager::Play_Over(float dt) {
  clock_ += dt;
  if (clock_ > kLobbyDelay) ChagneState(eGame_Play_Type::GotoLobby);
}
