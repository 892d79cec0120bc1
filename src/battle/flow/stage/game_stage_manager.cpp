/*
 * Drives a story stage through its states: countdown, fight, then a loss or a win with its report.
 * The Set_ methods do the work of entering a state, and the Play_ methods run it and move on
 * through ChagneState. During the fight, units and waiting enemies are sent in first, and then a
 * chain of checks looks for a verdict. The field clock_ serves twice: it is the wave's time in the
 * fight, and the time spent in the state after a win or loss. Banners, popups and scrolling are
 * left to the mode and its layer.
 */
#include "battle/flow/stage/game_stage_manager.h"

#include <algorithm>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/ai/states/ai_compulsion.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/events/control_events.h"
#include "battle/flow/field_layers.h"
#include "battle/flow/stage/game_default_mode.h"
#include "common/game_static.h"
#include "data/normal_data_mgr.h"
#include "data/records/stages.h"
#include "engine/scene/director.h"
#include "fx/sound_mgr.h"
#include "net/requests/stages/network_stage.h"
#include "player/game_db_mgr.h"
#include "player/quests/achieve_quest_mgr.h"

using State = eGame_Play_Type;

namespace {

constexpr float kWaveRestTime = 1;
constexpr float kResendTime = 60;
constexpr float kLastBlowTimeScale = 0.2f;
constexpr int kStagesPerChapter = 10;
/// The stage type whose waves do not wait for their remaining units.
constexpr int kKnockOutStageType = 2;
// Starting value for the search of the lowest turn. An enemy with a higher turn is not sent in.
constexpr float kLastTurn = 1000;
constexpr float kSecondsPerScrolledUnit = 0.1f;
constexpr float kScrollInSpeed = 300;

CharacterManager& characters() {
  return *CharacterManager::getInstancePtr();
}

/// The main player or, without one, the living player who is furthest ahead.
const Character* scrollLeader() {
  const Character* leader = characters().GetPlayer(characters().mainPlayerId);
  if (leader) return leader;
  for (const Character* player : characters().players()) {
    if (!player->isDead() && (!leader || player->position().x > leader->position().x)) leader = player;
  }
  return leader;
}

/// The turn of an enemy who stands by as a ghost; nothing for any other.
std::optional<float> waitingTurn(const Character& enemy) {
  // The state is tested before the cast below, which is valid for a compulsion state object alone.
  if (!enemy.ani().IsGhost() || enemy.ai().currentState() != AiState::Compulsion) return std::nullopt;
  const auto& pose = static_cast<const AiCompulsion&>(*enemy.ai().stateObject(AiState::Compulsion));
  if (pose.animation() != "char_stay") return std::nullopt;
  // The time left in the pose is read as a place in the queue: the lowest goes first.
  return pose.timeLeft();
}

}  // namespace

GameStageManager::GameStageManager(GameDefaultMode& mode) : GamePlayManager{mode}, stage_{mode} {}

void GameStageManager::Init() {
  GamePlayManager::Init();
  readyTime_ = gameConstants().stageReadyTime;
  scrollMemory_ = 0;
  characters().passives().MakePlayerPassive();
  const auto* setting = gameTables().probe<DataStageSettingInfo>(NGameDbMgr::getInstancePtr()->chapter.playStage);
  // A stage without a settings row falls back to the default star time.
  g_cfLimitStarTime = setting ? setting->limitStarTime : kDefaultStarTime;
  InitSpecialMode(setting);
}

bool GameStageManager::SetStage() {
  if (!LoadData(GameStatic::m_nStageModeStage, false)) return false;
  g_cfProcessTime = 0;
  stage_.stageLayer().ZoomInit();
  stage_.stageLayer().SetLayerPos();
  showBackground(background_);
  return true;
}

// Up to the fight

void GameStageManager::Set_Ready() {
  NSoundMgr::getInstancePtr()->playSound(music_);
  stage_.stageLayer().CreateRenderTexture();
  // Resets the wave's clock before the ready events run and the mode places the deck.
  SetTimeUnit();
  runReadyEvents();
  stage_.GameModeReady();
}

void GameStageManager::Play_Ready(float dt) {
  readyTime_ -= dt;
  if (readyTime_ <= 0) ChagneState(State::Progress);
}

void GameStageManager::Set_Progress() {
  g_cfProcessTime = 0;
  g_bProcessTime = true;
  // When the stage opens with a story scene, the start banner waits for Set_EndScenario.
  if (!opensWithScenario()) announceFight();
}

bool GameStageManager::opensWithScenario() const {
  // Both levels are tested, because front() on an empty list is undefined.
  if (waves_.empty() || waves_.front().empty()) return false;
  const EventList& events = waves_.front().front().events;
  return !events.empty() && dynamic_cast<const EventGameScenario*>(events.front().get());
}

void GameStageManager::announceFight() {
  // The flag is used up by the first call, so later story scenes do not show the start banner
  // again.
  if (std::exchange(fightStartPending_, false)) stage_.GameModePlay();
}

// Story scenes and tutorials

void GameStageManager::Set_Scenario() {
  characters().updateGate = false;
  stage_.stageLayer().showHud(false);
}

void GameStageManager::Set_EndScenario() {
  characters().updateGate = true;
  // Set directly and not through ChagneState. The fight resumes without Set_Progress, which would
  // put the process time back to 0.
  GameStatic::m_nPlayState = State::Progress;
  stage_.stageLayer().showHud(true);
  announceFight();
}

void GameStageManager::Set_Tuto() {
  characters().updateGate = false;
}

void GameStageManager::Set_TutoRun() {
  characters().updateGate = true;
  GameStatic::m_nPlayState = State::Progress;
}

// The fight

void GameStageManager::Play_Progress(float dt) {
  countProcessTime(dt);
  GameEventUpdate(dt);
}

void GameStageManager::GameEventUpdate(float dt) {
  GamePlayManager::GameEventUpdate(dt);
  StayNpc_Run();
  // The events above may have decided the stage already, and a second verdict must not follow.
  if (!isDecided()) PlayStateUpdate(dt);
}

void GameStageManager::BattleScrollUpdate(float dt) {
  const Character* player = scrollLeader();
  if (!player || player->ani().isMovedOut()) return;
  const float x = player->position().x;

  if (clock_ > 0 && x >= g_bScrollMovePos) {
    const float overshoot = x - g_bScrollMovePos;
    // Walking ahead brings the next units sooner. With the leader at 620 and the mark at 600, the
    // overshoot of 20 adds 2 seconds to the clock.
    clock_ += kSecondsPerScrolledUnit * overshoot;
    fireDueUnits();
    if (waveHasUnits()) {
      stage_.stageLayer().LayerMoveUpdate(overshoot, 1);
    } else {
      scrollMemory_ = overshoot;
    }
  } else if (clock_ == 0 && scrollMemory_ <= g_bScrollMovePos) {
    BattleTimeUpdate(dt);
    scrollMemory_ = 0;
  } else if (clock_ == 0) {
    scrollMemory_ = x;
    // Scrolls 6 units for a dt of 0.02. Once the remembered position is no longer past the mark,
    // the next call takes the branch above and the wave's time starts.
    stage_.stageLayer().LayerMoveUpdate(dt * kScrollInSpeed, 1);
  }
}

void GameStageManager::StayNpc_Run() const {
  float firstTurn = kLastTurn;
  for (const Character* enemy : characters().enemies()) {
    const std::optional<float> turn = waitingTurn(*enemy);
    // One enemy who is not standing by keeps the others waiting.
    if (!turn) return;
    firstTurn = std::min(firstTurn, *turn);
  }
  for (Character* enemy : characters().enemies()) {
    if (waitingTurn(*enemy) > firstTurn) continue;
    enemy->ani().SetGhost(false);
    enemy->ai().attacking = false;
    enemy->ai().CmdIdle(true);
    // Without a running limit, one enemy goes in per call. With turns 1, 1 and 2 and a running
    // limit, both enemies of turn 1 go in together.
    if (!limit_.running) return;
  }
}

void GameStageManager::SetTimeUnit() {
  waveRest_ = 0;
  clock_ = 0;
}

bool GameStageManager::startNextWave() {
  // The index moves even when there is no further wave. After a false result the caller has to end
  // the stage or start a lap, which sets it back to 0.
  if (++waveIndex_ >= std::ssize(waves_)) return false;
  SetTimeUnit();
  return true;
}

void GameStageManager::startNextLap() {
  const auto laps = static_cast<float>(++g_cfLoopCount);
  // Computed from the lap count, not added up: at a scale of 0.5 the first extra lap gives 0.5,
  // the second 1.0.
  characters().loopBonus = {.hp = g_cfHpScale * laps, .attack = g_cfAtkScale * laps};
  waves_.clear();
  LoadData(GameStatic::m_nStageModeStage, true);
  waveIndex_ = 0;
  SetTimeUnit();
}

// The verdict

void GameStageManager::PlayStateUpdate(float dt) {
  // The first verdict ends the chain, so order matters. The deaths of a VIP or of the whole team
  // are tested before any win, and a stage where both sides fall in the same step is lost.
  for (const auto check : {&GameStageManager::Clear_Check_Vip_Live, &GameStageManager::Clear_Check_Live,
                           &GameStageManager::Clear_Check_TimeEvent, &GameStageManager::Clear_Check_Limit_Timer,
                           &GameStageManager::Clear_Check_Arena}) {
    const Verdict verdict = (this->*check)(dt);
    if (verdict != Verdict::GoOn) return ChagneState(verdict == Verdict::Won ? State::Clear : State::Over);
  }
}

GameStageManager::Verdict GameStageManager::Clear_Check_Vip_Live(float /*dt*/) {
  const auto& vips = characters().vipMap();
  return !vips.empty() && vips.begin()->second->isDead() ? Verdict::Lost : Verdict::GoOn;
}

GameStageManager::Verdict GameStageManager::Clear_Check_Live(float /*dt*/) {
  // Cards that still wait to be placed count as hope, so an empty field before the deck is spawned
  // is no defeat.
  return characters().Is_LivePlayer() || stage_.IsReadyPlayer() ? Verdict::GoOn : Verdict::Lost;
}

GameStageManager::Verdict GameStageManager::Clear_Check_TimeEvent(float dt) {
  // A wave is beaten when it has no units to come and no living enemies. The next one follows
  // after a rest of 1 second.
  if (waveHasUnits() || characters().GetLiveCharacters(characters().enemies()) > 0) return Verdict::GoOn;
  waveRest_ += dt;
  if (waveRest_ < kWaveRestTime || startNextWave()) return Verdict::GoOn;
  // A looping stage is not won here: its waves start over with stronger enemies.
  if (g_cnLoop == 0) return Verdict::Won;
  startNextLap();
  return Verdict::GoOn;
}

GameStageManager::Verdict GameStageManager::Clear_Check_Limit_Timer(float dt) {
  if (!limit_.running) return Verdict::GoOn;
  limit_.secondsLeft -= dt;
  // Exactly 0 seconds left still goes on. Below that, endWins tells a fight to be survived from
  // one to be won in time.
  if (limit_.secondsLeft >= 0) return Verdict::GoOn;
  return limit_.endWins ? Verdict::Won : Verdict::Lost;
}

GameStageManager::Verdict GameStageManager::Clear_Check_Arena(float /*dt*/) {
  if (characters().stageType != kKnockOutStageType) return Verdict::GoOn;
  if (!std::ranges::all_of(characters().enemies(), &Character::isDead)) return Verdict::GoOn;
  // Goes on without the rest between waves, and without asking for units still to come.
  return startNextWave() ? Verdict::GoOn : Verdict::Won;
}

// A loss

void GameStageManager::Set_Over() {
  GameStatic::OnSpeedMode(false);
  // From here on the clock measures the wait before the popup.
  clock_ = 0;
  stage_.StageOver();
  CharacterManager::StageOver(characters().players());
  if (limit_.running && !limit_.endWins) CharacterManager::StageOverRunAway(characters().enemies());
}

void GameStageManager::Play_Over(float dt) {
  clock_ += dt;
  if (clock_ >= g_cfOverTime) ChagneState(State::OverPopup);
}

void GameStageManager::Set_OverPopup() {
  stage_.StageOverPopup();
}

// A win

void GameStageManager::Set_Clear() {
  clock_ = 0;
  // When holding out was the goal, enemies may still be alive and are made to die now.
  if (limit_.running && limit_.endWins) characters().StageEnemyAllDie(true);
  // The last blow is shown at a fifth of normal speed.
  engine::Director::instance().scheduler().setTimeScale(kLastBlowTimeScale);
}

void GameStageManager::Play_Clear(float dt) {
  clock_ += dt;
  if (clock_ >= g_cfClearTime) ChagneState(State::ClearWait);
}

void GameStageManager::Set_ClearWait() {
  GameStatic::OnSpeedMode(false);
  stage_.StageWin();
  CharacterManager::StageClear(characters().players());
  // Restarts the wait for an answer. Play_ClearWait enters this state again after 60 seconds, so
  // what is done here can happen more than once for one win.
  clock_ = 0;
  NNetworkStage::getInstancePtr()->Stage_Reward_Send(countStars(), g_cnKillCount);
}

int GameStageManager::countStars() const {
  const DataStageSettingInfo* setting = stageSetting();
  // Without a settings row one star is reported, and g_bStageStar is left as it was.
  if (!setting) return 1;
  for (int index = 0; index < kStarCount; ++index) g_bStageStar[index] = StageGetStar(setting->stars[index].starKind);
  // If the first and third conditions are met, the flags are true, false, true and the result is
  // 2.
  return static_cast<int>(std::ranges::count(g_bStageStar, true));
}

void GameStageManager::Play_ClearWait(float dt) {
  clock_ += dt;
  if (clock_ >= kResendTime) ChagneState(State::ClearWait);
}

void GameStageManager::Set_Reward() {
  GameStatic::OnSpeedMode(false);
  clock_ = 0;
  stage_.StageRewardClear();

  NAchieveQuestMgr& quests = *NAchieveQuestMgr::getInstancePtr();
  // Quests are counted here rather than in Set_ClearWait, where a repeated report would count the
  // same win again.
  quests.AddQuestType(QuestType::StageClear, 1);
  quests.AddQuestType(QuestType::StageMonsterKill, g_cnKillCount);
  const StageId stage = GameStatic::m_nStageModeStage;
  // Every tenth stage closes a chapter: stage 20 sets the chapter quest to 20, stage 21 leaves it
  // alone.
  if (stage % kStagesPerChapter == 0) quests.SetQuestType(QuestType::ChapterClear, stage);
}

void GameStageManager::Set_GotoLobby() {
  stage_.End(LobbyView::StageSelect);
}
