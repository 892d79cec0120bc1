/*
 * Runs the top bar of a stage. init() finds the nodes and the stage's settings row, Start() fills
 * in title, stars and lamps if that row exists, and update() then moves the clocks. The switches
 * change state kept outside this class and then redraw from it, so the look follows what was
 * really set. Stars only go from kept to lost, through loseStar().
 */
#include "battle/screens/hud/game_in_game_top.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/actors/manager/character_manager.h"
#include "battle/flow/play/game_play_manager.h"
#include "battle/flow/stage/game_default_mode.h"
#include "common/game_share.h"
#include "common/game_static.h"
#include "data/normal_data_mgr.h"
#include "data/records/stages.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/widgets/button.h"
#include "player/game_db_mgr.h"
#include "ui/framework/actions/time_text.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

constexpr Color kLostStarColor = Color::rgb(0x999999);
constexpr int kSecondsPerHour = 3600;
constexpr Vec2 kSpeedNudge{2, 0};
constexpr float kSpeedNudgeSeconds = 0.7f;
constexpr float kGearDegreesPerSecond = 180;

// Node names count from 1, so index 0 gives "mission_txt1".
std::string missionText(size_t index) {
  return fmt::format("mission_txt{}", index + 1);
}

}  // namespace

bool GameInGameTop::init() {
  setScale(CGameShare::getInstancePtr()->GetLayerUIScale());
  addCSS("ui/Stage/Stage_top.csb", SCREEN_RANGE::InsetCenterTop);
  for (size_t index = 0; index < litLamps_.size(); ++index) {
    litLamps_[index] = setNodeVisible(fmt::format("icon_wave_{}_on", index + 1), false);
  }
  speedButton_ = addBtnFunc("button_speed_up", &GameInGameTop::onSpeedMode);
  autoButton_ = addBtnFunc("button_auto_skill", &GameInGameTop::onAuto);
  repeatButton_ = addBtnFunc("button_auto_repeat", &GameInGameTop::onAutoRepeat);
  pauseButton_ = addBtnFunc("button_pause", &GameInGameTop::onPause);
  setting_ = gameTables().probe<DataStageSettingInfo>(NGameDbMgr::getInstancePtr()->chapter.playStage);
  // Fails if a lamp is missing or the limit timer cannot bind. That is why WaveUpdate and
  // SetWaveSetting can use litLamps_ without null checks.
  return limitTimer_.bind(*this) && std::ranges::count(litLamps_, nullptr) == 0;
}

void GameInGameTop::UiEvent() {
  onEvent(EventId::LimitTimerStarted, &GameInGameTop::onLimitItmer);
}

void GameInGameTop::Start() {
  // The functions below StageInit read setting_ unchecked, so a stage without a row must not get
  // there. The buttons work without it.
  if (setting_) StageInit();
  SetSpeedButton();
  SetAutoButton();
  SetAutoRepeatButton();
}

void GameInGameTop::update(float /*dt*/) {
  TimeUpdate(false);
  LimitTimeUpdate();
}

const GamePlayManager* GameInGameTop::playManager() const {
  const GameMode* mode = ownerLayer()->gameMode();
  return mode ? mode->playManager() : nullptr;
}

// The title and the stars

void GameInGameTop::StageInit() {
  // Forced, because shownSecond_ starts at 0 and second 0 would otherwise look as if it were
  // already shown.
  TimeUpdate(true);
  SetStageName();
  SetStageStar();
  SetWaveSetting();
  WaveUpdate(0);
}

void GameInGameTop::SetStageName() {
  const StagePlace place = GameStatic::StagePassing(GameStatic::m_nStageModeStage);
  // The chapter counts from 0 and the stage number is printed as it is: chapter 0, stage 3 ends in
  // "[1-3]".
  setText("title_stage_info", fmt::format("{}[{}-{}]", setting_->stageName, place.chapter + 1, place.stage));
}

void GameInGameTop::SetStageStar() {
  for (size_t index = 0; index < setting_->stars.size(); ++index) {
    setText(missionText(index), setting_->stars[index].starText);
    setTextColor(missionText(index), kWhite);
    // Remembers which star TimeUpdate has to cross out. If several had a time limit, the last one
    // would be kept.
    if (setting_->stars[index].starKind == StarCondition::TimeLimit) timeStar_ = index;
  }
}

void GameInGameTop::GameStageOver() {
  loseStars(StarCondition::Clear);
}

void GameInGameTop::GameAllLiveOff() {
  // Also recorded in the play manager's shared flag, beyond the look of the bar.
  if (setting_) GamePlayManager::g_bStageDeadChar = true;
  loseStars(StarCondition::AllLive);
}

void GameInGameTop::loseStars(StarCondition kind) {
  if (!setting_) return;
  for (size_t index = 0; index < setting_->stars.size(); ++index) {
    if (setting_->stars[index].starKind == kind) loseStar(index);
  }
}

// Sets fixed values, so losing the same star twice changes nothing.
void GameInGameTop::loseStar(size_t index) {
  setNodeVisible(fmt::format("mission_star{}", index + 1), false);
  setTextColor(missionText(index), kLostStarColor);
}

// Waves

void GameInGameTop::SetWaveSetting() {
  if (!playManager()) return;
  // With fewer than three waves the middle lamp goes, and the last wave lights the last lamp.
  const int lastWave = playManager()->waveNoticeCount();
  // For lastWave 1, the second lit lamp moves onto the third lamp's place. For 0 the first one
  // moves there. From 2 on the layout fits as it is, and a negative count leaves it alone.
  if (lastWave < 0 || lastWave >= kLampCount - 1) return;
  setNodeVisible("icon_wave_2", false);
  if (const Node* lastLamp = get("icon_wave_3")) litLamps_[lastWave]->setPosition(lastLamp->position());
}

void GameInGameTop::WaveUpdate(int wave) {
  wave_ = wave;
  // One lamp is lit at a time: wave 1 lights only the second. Waves from 3 on have no lamp of
  // their own and light all three.
  for (int lamp = 0; lamp < kLampCount; ++lamp) litLamps_[lamp]->setVisible(wave == lamp || wave >= kLampCount);
}

// Clocks

void GameInGameTop::TimeUpdate(bool force) {
  // The fraction is cut off, so 75.8 counts as 75 and the text is rebuilt once a second, not once
  // a frame. A negative time is skipped even when forced.
  const int second = static_cast<int>(GamePlayManager::g_cfProcessTime);
  if (second < 0 || (!force && second == shownSecond_)) return;
  shownSecond_ = second;
  // The display starts over after an hour: 3675 seconds show as 75.
  setText("num_play_time", timeText(second % kSecondsPerHour, TimeForm::Minutes));
  // Compares whole seconds: with a limit of 90, the star goes in the update that first shows
  // second 90.
  if (timeStar_ && GamePlayManager::g_cfLimitStarTime == static_cast<float>(second)) loseStar(*timeStar_);
}

void GameInGameTop::onLimitItmer() {
  showsLimit_ = true;
  limitTimer_.reveal();
  setNodeVisible("normal_mode_node", false);
  // Fills in the time at once, so the newly revealed timer does not wait for the next frame.
  LimitTimeUpdate();
}

void GameInGameTop::LimitTimeUpdate() {
  // Called each frame, but idle until the limit timer's event has arrived and while there is no
  // play manager.
  if (showsLimit_ && playManager()) limitTimer_.LimitTimeUpdate(playManager()->limitTimer().secondsLeft);
}

// Buttons

void GameInGameTop::onSpeedMode() {
  // At a time scale of 0 the game stands still, and the switch keeps its state.
  if (Director::instance().scheduler().timeScale() == 0) return;
  GameStatic::m_bOnSpeedMode = !GameStatic::m_bOnSpeedMode;
  GameStatic::OnSpeedMode(GameStatic::m_bOnSpeedMode);
  SetSpeedButton();
}

void GameInGameTop::onAuto() {
  // The switch stands for automatic play, the opposite of manualPlay, which SetAutoButton turns
  // round again.
  GameDefaultMode::SetManualPlayer(!CharacterManager::getInstancePtr()->manualPlay);
  SetAutoButton();
}

void GameInGameTop::onAutoRepeat() {
  // If repeating is not allowed the flag stays, yet the button is redrawn and the listener called
  // all the same.
  if (GamePlayManager::EnableAutoRepeat()) GamePlayManager::g_bAutoRepeat = !GamePlayManager::g_bAutoRepeat;
  SetAutoRepeatButton();
  if (onAutoRepeatChanged) onAutoRepeatChanged();
}

void GameInGameTop::onPause(Widget* /*sender*/, TouchPhase phase) {
  // Acts on the press itself, without waiting for the release.
  if (phase == TouchPhase::Began) Pause();
}

void GameInGameTop::Pause() {
  BtnSelect(pauseButton_, true);
  if (auto* stage = dynamic_cast<GameDefaultMode*>(ownerLayer()->gameMode())) stage->ShowPausePopup();
}

void GameInGameTop::Resume() {
  BtnSelect(pauseButton_, false);
}

void GameInGameTop::SetSpeedButton() {
  if (!speedButton_) return;
  // Each round first jumps back to the button's centre and then drifts 2 to the right in 0.7
  // seconds. Without the jump the gear would wander off a little further each time.
  const auto nudge = act::sequence(
      {act::moveTo(0, speedButton_->contentSize().center()), act::moveBy(kSpeedNudgeSeconds, kSpeedNudge)});
  showSwitch(speedButton_, GameStatic::m_bOnSpeedMode, act::forever(nudge));
}

void GameInGameTop::SetAutoButton() {
  const bool isAutomatic = !CharacterManager::getInstancePtr()->manualPlay;
  // Half a turn per second, so a full turn takes two.
  showSwitch(autoButton_, isAutomatic, act::forever(act::rotateBy(1, kGearDegreesPerSecond)));
}

void GameInGameTop::SetAutoRepeatButton() {
  BtnSelect(repeatButton_, GamePlayManager::IsAutoRepeat());
}

void GameInGameTop::showSwitch(Button* button, bool on, Action* motion) {
  BtnSelect(button, on);
  Node* gear = button ? get("gear_on", button) : nullptr;
  if (!gear) return;
  // Stopping first keeps endless motions from piling up when the look is set again while the
  // switch is on.
  gear->stopAllActions();
  if (on) gear->runAction(motion);
}
