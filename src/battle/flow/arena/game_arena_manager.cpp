/*
 * Drives an arena match from its seeded start through the waves to the reported result. The
 * script's spawn events are filled in from the two decks, and each progress step first looks for
 * an end, then decides whether the next wave is due. The inherited clock_ is shared: a new wave,
 * Over and OverPopup each restart it, and the last two measure their own delays with it.
 */
#include "battle/flow/arena/game_arena_manager.h"

#include "arena/model/arena_manager.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/events/spawn_events.h"
#include "battle/flow/field_layers.h"
#include "battle/flow/field_mode.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "net/requests/arena/network_arena.h"

using State = eGame_Play_Type;

namespace {

constexpr int kWaveCount = CharacterManager::kArenaSlotCount;
constexpr float kLeastWaveTime = 1;
constexpr float kResendTime = 60;
constexpr float kResultDelay = 4;

CharacterManager& characters() {
  return *CharacterManager::getInstancePtr();
}

}  // namespace

void GameArenaManager::Init() {
  // Seeded before the base Init, so that anything drawn there already comes from the new sequence.
  engine::Random::instance().seed(static_cast<uint32_t>(engine::Clock::instance().now()));
  ShowPlayManager::Init();
}

// The script

GamePlayManager::EventList GameArenaManager::MakeEventList(Reply commands) {
  ownSpawns_ = 0;
  opponentSpawns_ = 0;
  return ShowPlayManager::MakeEventList(commands);
}

void GameArenaManager::adaptEvent(GameEvent& event) {
  if (auto* spawn = dynamic_cast<EventSpawnArenaHero*>(&event)) SetArenaHero(*spawn);
}

void GameArenaManager::SetArenaHero(EventSpawnArenaHero& spawn) {
  const ArenaManager& arena = *ArenaManager::getInstancePtr();
  size_t& place = spawn.playerSide ? ownSpawns_ : opponentSpawns_;
  // The place moves on even when no fighter is found, so each spawn event uses up one place of its
  // side's deck.
  const sArenaChar* fighter = arena.GetArenaChar(place++, spawn.playerSide);
  if (!fighter) return;
  spawn.cardId = fighter->cardId;
  spawn.characterId = static_cast<int>(fighter->dataId);
  spawn.grade = fighter->grade;
  spawn.level = fighter->level;
  spawn.step = fighter->reinforce;
  spawn.attribute = fighter->attribute;
  if (const DataAffect* equipment = arena.FindItemAffect(fighter->cardId)) spawn.affect = *equipment;
}

// The fight

void GameArenaManager::Set_Ready() {
  mode_.GameModeReady();
  ShowPlayManager::Set_Ready();
}

void GameArenaManager::Set_Progress() {
  waveTime_ = 0;
  ShowPlayManager::Set_Progress();
}

void GameArenaManager::Play_Progress(float dt) {
  ShowPlayManager::Play_Progress(dt);
  // The optional is true for any result it holds, a draw included, so the match also ends when
  // both sides fall together.
  if (g_cfProcessTime > kMatchTime || ArenaClearCheck()) return ChagneState(State::Over);
  if (waveIndex_ >= kWaveCount) return;
  // A wave without units is passed over at once, without the least wave time.
  if (!waveHasUnits()) return startNextWave();
  waveTime_ += dt;
  if (waveTime_ >= kLeastWaveTime) CharterWaveCheck();
}

void GameArenaManager::CharterWaveCheck() {
  // While the next list has fighters, one left on either side is few enough to call them in. When
  // that list is empty, a side must have none left in battle.
  const int fewest = characters().arenaList(waveIndex_ + 1).empty() ? 0 : 1;
  if (CharacterManager::GetBattleCharacters(characters().enemies()) <= fewest ||
      CharacterManager::GetBattleCharacters(characters().players()) <= fewest) {
    startNextWave();
  }
}

void GameArenaManager::startNextWave() {
  ++waveIndex_;
  clock_ = 0;
  waveTime_ = 0;
}

std::optional<ArenaResult> GameArenaManager::ArenaClearCheck() {
  const bool opponentStands = characters().GetLiveCharacters(characters().enemies()) > 0;
  const bool playerStands = characters().GetLiveCharacters(characters().players()) > 0;
  if (playerStands && opponentStands) return std::nullopt;
  if (playerStands) return ArenaResult::Win;
  return opponentStands ? ArenaResult::Loss : ArenaResult::Draw;
}

// The result

void GameArenaManager::Set_Over() {
  clock_ = 0;
  // No result here means that both sides still stand, so time has run out and the match is drawn.
  const ArenaResult result = ArenaClearCheck().value_or(ArenaResult::Draw);
  if (result == ArenaResult::Win) mode_.showBanner(FieldMode::kWinBanner);
  if (result == ArenaResult::Loss) mode_.showBanner(FieldMode::kLoseBanner);
  CharacterManager::StageClear(characters().enemies());
  CharacterManager::StageClear(characters().players());
  const ArenaManager& arena = *ArenaManager::getInstancePtr();
  NNetworkArena::Arena_end_Send(arena.m_nOpponentId, arena.m_nArenaSession, result);
}

void GameArenaManager::Play_Over(float dt) {
  clock_ += dt;
  // Over is entered again after 60 seconds, so that Set_Over sends the result once more and
  // restarts the clock. A change to OverPopup before then stops this.
  if (clock_ > kResendTime) ChagneState(State::Over);
}

void GameArenaManager::Play_OverPopup(float dt) {
  clock_ += dt;
  // Holds the result for 4 seconds before the layer is told and the state moves to Clear.
  if (clock_ <= kResultDelay) return;
  mode_.layer().LayerGameStageOver();
  ChagneState(State::Clear);
}
