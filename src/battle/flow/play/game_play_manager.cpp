/*
 * Runs a battle as a state machine: `update` hands each frame to the present state's handler,
 * while `ChagneState` stores a new state and runs its entry handler. `Start` puts the state back
 * to None, from which the next frame goes on to Ready by default. Waves hold units of events,
 * which run against the mode once the wave clock has passed their time. The star checks read
 * static counters and flags that outlive a manager, so a new battle has to go through `Start`.
 */
#include "battle/flow/play/game_play_manager.h"

#include <algorithm>

#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/field_layers.h"
#include "battle/flow/field_mode.h"
#include "common/game_static.h"
#include "data/records/stages.h"
#include "fx/sound_mgr.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"

using State = eGame_Play_Type;

GamePlayManager::GamePlayManager(FieldMode& mode) : mode_{mode} {
  GameStatic::m_nPlayState = State::None;
}

GamePlayManager::~GamePlayManager() = default;

void GamePlayManager::Start() {
  Clear();
  Init();
}

void GamePlayManager::Init() {
  g_cnKillCount = 0;
  g_cfProcessTime = 0;
  g_cfOverTime = gameConstants().stageOverTime;
  g_bStageStar = {};
  g_bStageDeadChar = false;
  limit_ = {};
  specialMet_ = false;
}

void GamePlayManager::Clear() {
  waves_.clear();
  waveIndex_ = 0;
  clock_ = 0;
  readyEvents_.clear();
  NSoundMgr::getInstancePtr()->stopSound(music_);
  g_cfLoopCount = 0;
  g_cnLoop = 0;
  GameStatic::m_nPlayState = State::None;
}

// States

bool GamePlayManager::isDecided() {
  // Relies on the order of the enum: whatever lies from Over to GotoLobby counts as decided.
  return GameStatic::m_nPlayState >= State::Over && GameStatic::m_nPlayState <= State::GotoLobby;
}

void GamePlayManager::update(float dt) {
  switch (GameStatic::m_nPlayState) {
    case State::None: return Play_None(dt);
    case State::Wait: return Play_Wait(dt);
    case State::Ready: return Play_Ready(dt);
    case State::Progress: return Play_Progress(dt);
    case State::Over: return Play_Over(dt);
    case State::OverPopup: return Play_OverPopup(dt);
    case State::Clear: return Play_Clear(dt);
    case State::ClearWait: return Play_ClearWait(dt);
    // States without a case, such as Scenario or Reward, do nothing by the frame and last until
    // `ChagneState` is called.
    default: return;
  }
}

void GamePlayManager::ChagneState(State state) {
  if (state < State::None || state > State::GotoLobby) return;
  // Stored before the entry handler runs, so a handler may change the state again and its choice
  // stands.
  GameStatic::m_nPlayState = state;
  // One battle can pass through several of these states, so `EndFight` may be called more than
  // once.
  if (state == State::Over || state == State::ClearWait || state == State::GotoLobby) {
    CharacterManager::getInstancePtr()->EndFight();
  }
  switch (state) {
    case State::Ready: return Set_Ready();
    case State::Scenario: return Set_Scenario();
    case State::EndScenario: return Set_EndScenario();
    case State::Tuto: return Set_Tuto();
    case State::TutoRun: return Set_TutoRun();
    case State::Progress: return Set_Progress();
    case State::Over: return Set_Over();
    case State::OverPopup: return Set_OverPopup();
    case State::Clear: return Set_Clear();
    case State::ClearWait: return Set_ClearWait();
    case State::Reward: return Set_Reward();
    case State::GotoLobby: return Set_GotoLobby();
    default: return;
  }
}

void GamePlayManager::Play_None(float /*dt*/) {
  ChagneState(State::Ready);
}

void GamePlayManager::countProcessTime(float dt) {
  if (g_bProcessTime) g_cfProcessTime += dt;
}

void GamePlayManager::showBackground(std::string_view name) const {
  const bool scrolls = g_nGameScrollMode != ScrollMode::Time;
  mode_.layer().SetPlayBackGround(name, scrolls ? BackgroundKind::Layout : BackgroundKind::EffectOrPicture);
}

// Waves

void GamePlayManager::GameEventUpdate(float dt) {
  if (g_nGameScrollMode == ScrollMode::Time) {
    BattleTimeUpdate(dt);
  } else if (g_nGameScrollMode == ScrollMode::Scroll) {
    BattleScrollUpdate(dt);
  }
}

void GamePlayManager::BattleTimeUpdate(float dt) {
  clock_ += dt;
  fireDueUnits();
}

void GamePlayManager::fireDueUnits() {
  if (!waveHasUnits()) return;
  Wave& wave = waves_[waveIndex_];
  for (auto unit = wave.begin(); unit != wave.end();) {
    // The clock must have passed the time, not just reached it: a unit at 2.0 waits while the
    // clock reads 2.0 and fires on the next frame. The whole list is searched, so units need not
    // be sorted by time.
    if (unit->time >= clock_) {
      ++unit;
      continue;
    }
    // `wave` refers into `waves_`, so the events run here must not clear or extend that vector.
    for (const auto& event : unit->events) event->Run(&mode_);
    unit = wave.erase(unit);
  }
}

void GamePlayManager::runReadyEvents() {
  for (const auto& event : readyEvents_) event->Run(&mode_);
}

bool GamePlayManager::waveHasUnits() const {
  // Fired units are erased, so false also means that the present wave is spent.
  return waveIndex_ < std::ssize(waves_) && !waves_[waveIndex_].empty();
}

// Stars

void GamePlayManager::InitSpecialMode(const DataStageSettingInfo* setting) {
  // The special condition is settled here once, and `StageGetStar` later reads the stored answer.
  // A null row is kept too, and leaves the condition unmet.
  stageSetting_ = setting;
  specialMet_ = false;
  if (!setting || !setting->specialOn) return;
  if (setting->specialKind == SpecialCondition::StageClear) specialMet_ = Star_Special_StageClear();
  if (setting->specialKind == SpecialCondition::CharId) specialMet_ = Star_Special_CharID();
}

bool GamePlayManager::StageGetStar(StarCondition kind) const {
  switch (kind) {
    // Granted without a look at the state, so the question supposes a battle that was won.
    case StarCondition::Clear: return true;
    case StarCondition::AllLive: return Star_All_Live();
    case StarCondition::TimeLimit: return Star_Time_Limit();
    case StarCondition::VipProtect: return Star_Vip_ProTect();
    case StarCondition::SpecialClear: return specialMet_;
  }
  return false;
}

bool GamePlayManager::Star_All_Live() {
  return !g_bStageDeadChar && !CharacterManager::getInstancePtr()->Is_DeadPlayer();
}

bool GamePlayManager::Star_Time_Limit() {
  // Reaching the limit exactly still earns the star: with the default of 120, 120 seconds do and
  // 121 do not.
  return g_cfProcessTime <= g_cfLimitStarTime;
}

bool GamePlayManager::Star_Vip_ProTect() const {
  const auto& vips = CharacterManager::getInstancePtr()->vipMap();
  if (vips.empty() || !stageSetting_) return false;
  // Only the first VIP of the map is judged. The rate is a share of full hit points, not a
  // percentage.
  const Character& vip = *vips.begin()->second;
  return vip.hp() / vip.maxHp() >= stageSetting_->vipHpRate;
}

bool GamePlayManager::Star_Special_StageClear() {
  return NGameDbMgr::getInstancePtr()->chapter.clearOf(GameStatic::m_nStageModeStage).cleared;
}

bool GamePlayManager::Star_Special_CharID() const {
  const CardList& deck = ItemManager::getInstancePtr()->inventory().deck(eDeckSettingType{0});
  // Each wanted id must be in the deck, in any order: with 11 and 12 wanted, a deck that holds 11
  // alone fails. Empty slots are null and are passed over, and an empty list of ids is met by any
  // deck. `stageSetting_` must be set, which `InitSpecialMode` checks before it calls.
  return std::ranges::all_of(stageSetting_->specialCharIds, [&deck](DataId wanted) {
    return std::ranges::any_of(deck, [wanted](const GameItem* card) { return card && card->dataId() == wanted; });
  });
}
