/*
 * Shows a school battle's strength, morale and clock. `onGamePlay` takes the HP baseline and sets
 * `battleRuns_`, without which `update` does nothing. Strength joins the fighters' real HP with a
 * soldiers' share that drains by time, and morale drains by time alone, both at the replay's
 * rates. The clock runs as an action on its label, so a stop has to read the time back from the
 * text. `SetTime` must come before `onGamePlay`, which counts down from the stored seconds.
 */
#include "battle/screens/shows/game_battle_ui.h"

#include <cstdio>

#include "battle/flow/replay/battle_mode_manager.h"
#include "common/game_share.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "ui/framework/actions/time_text.h"

namespace {

constexpr float kGaugeInterval = 0.5f;
constexpr int kSecondsPerMinute = 60;

/// The attacker stands on the friendly side.
const BattleModeManager::Gauges& ratesOf(const SideBar& bar) {
  const BattleModeManager& replay = *BattleModeManager::getInstancePtr();
  return bar.isFriendly() ? replay.attacker() : replay.defender();
}

}  // namespace

bool GameBattleUI::init() {
  setScale(CGameShare::getInstancePtr()->GetLayerUIScale());
  addCSS("ui/InGame/Battle_school_top.csb", SCREEN_RANGE::InsetCenterTop);
  addPauseButton("Button_out");
  for (const FighterSide side : {FighterSide::Player, FighterSide::Enemy}) {
    sides_.push_back({SideGauge{*this, side}, SideBar{*this, side, "_condition"}});
    if (!sides_.back().gauge.isBound() || !sides_.back().moraleBar.isBound()) return false;
  }
  time_ = get<engine::Text>("time");
  return time_ != nullptr;
}

void GameBattleUI::Start() {
  ShowHud::Start();
  for (Side& side : sides_) {
    // The callback refers to its side in place, so `sides_` must keep its size from here on. It
    // reads `strength` when it runs and not when it is made.
    side.gauge.createEffects(true, [&side] { side.gauge.dropTo(side.strength); });
    side.moraleBar.addEndEffect("ui_fx_moralgauge_idle");
  }
  scheduleUpdate();
}

void GameBattleUI::SetBattleStart() {
  SetAttackerName(BattleModeManager::getInstancePtr()->attacker().name);
  SetDefencerName(BattleModeManager::getInstancePtr()->defender().name);
}

void GameBattleUI::onGamePlay() {
  SetHp();
  setBattleRunning(true);
}

// The last `EffectUpdate` picks up HP changes since the previous half-second beat, which `update`
// will no longer deliver.
void GameBattleUI::onGameEnd() {
  battleRuns_ = false;
  time_->stopAllActions();
  EffectUpdate();
}

void GameBattleUI::setBattleRunning(bool running) {
  battleRuns_ = running;
  if (running) return onGameTime();
  onStopTime();
}

// The clock

void GameBattleUI::SetTime(int seconds) {
  secondsLeft_ = seconds;
  time_->setText(timeText(seconds, TimeForm::Minutes));
}

void GameBattleUI::onGameTime() {
  // The label already shows `secondsLeft_`, so the countdown goes on from the second after it: 180
  // on show, 179 passed on.
  RemainTimeAction(time_, secondsLeft_ - 1, false);
}

void GameBattleUI::onStopTime() {
  time_->stopAllActions();
  int minutes = 0;
  int seconds = 0;
  // A label of "2:05" gives 125 seconds, from which `onGameTime` resumes. A text that does not
  // parse leaves the earlier value in place.
  if (std::sscanf(time_->text().c_str(), "%d:%d", &minutes, &seconds) == 2) {
    secondsLeft_ = minutes * kSecondsPerMinute + seconds;
  }
}

// The gauges

void GameBattleUI::SetHp() {
  for (Side& side : sides_) {
    // The added 1 keeps the divisor in `EffectUpdate` from being zero for a side without HP. It
    // costs a little at full health: 999 HP count as 999/1000.
    side.baseHp = side.gauge.currentHp() + 1;
    side.strength = kFull;
  }
}

void GameBattleUI::update(float dt) {
  if (!battleRuns_) return;
  UpdateHp(dt);
  MoraleGaugeUpdate(dt);
}

void GameBattleUI::UpdateHp(float dt) {
  // The share drains on each update, but it reaches `strength` only at the next beat.
  for (Side& side : sides_) side.soldierShare -= ratesOf(side.gauge).hpDrop * dt;
  gaugeClock_ += dt;
  if (gaugeClock_ >= kGaugeInterval) {
    gaugeClock_ -= kGaugeInterval;
    EffectUpdate();
  }
  for (const Side& side : sides_) side.gauge.HpDangerEffect();
}

void GameBattleUI::EffectUpdate() {
  for (Side& side : sides_) {
    const float hp = side.gauge.currentHp();
    // HP make up 70 points and the soldiers at most 30. With 500 HP on a base of 1000 and a share
    // of 20, strength is 35 + 20 = 55. A side with no HP is at 0, whatever its soldiers have left.
    const float strength = hp == 0 ? 0 : hp / side.baseHp * (kFull - kSoldierShare) + side.soldierShare;
    if (std::exchange(side.strength, strength) != strength) side.gauge.spark();
  }
}

void GameBattleUI::MoraleGaugeUpdate(float dt) {
  for (Side& side : sides_) {
    // The rate is in points per second: at 2, ten seconds take morale from 100 to 80.
    side.morale -= ratesOf(side.moraleBar).moraleDrop * dt;
    side.moraleBar.bar().setPercent(side.morale);
    side.moraleBar.SetHpText(side.morale);
    // Comes after `setPercent`, so that the effect goes to the bar's new end.
    side.moraleBar.moveEffectToEnd();
  }
}
