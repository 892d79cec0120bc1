/*
 * Shows the names, HP and remaining time of an arena match. `Start` fills in the names and the
 * clock, `SetHp` takes the HP that counts as 100 percent, and `onGamePlay` starts the updates.
 * From then on the clock is set on each update and the gauges about twice a second.
 */
#include "battle/screens/shows/game_arena_ui.h"

#include <fmt/format.h>

#include "arena/model/arena_manager.h"
#include "battle/flow/play/game_play_manager.h"
#include "common/game_share.h"
#include "net/connection/net_user_info.h"
#include "net/requests/guild/network_community.h"
#include "ui/framework/actions/time_text.h"

namespace {

constexpr int kMatchSeconds = 300;
constexpr float kGaugeInterval = 0.5f;

std::string withGuild(const std::string& guild, const std::string& name) {
  return guild.empty() ? name : fmt::format("[{}]{}", guild, name);
}

}  // namespace

bool GameArenaUI::init() {
  // Nothing moves before the fight: until then the fighters count for no HP.
  unscheduleUpdate();
  setScale(CGameShare::getInstancePtr()->GetLayerUIScale());
  addCSS("ui/Arena/Arena_battle_top.csb", SCREEN_RANGE::InsetCenterTop);
  addPauseButton("button_pause");
  for (const FighterSide side : {FighterSide::Player, FighterSide::Enemy}) {
    sides_.push_back({SideGauge{*this, side}});
    if (!sides_.back().gauge.isBound()) return false;
  }
  return true;
}

void GameArenaUI::Start() {
  ShowHud::Start();
  SetTime();
  SetPlayerName();
  for (Side& side : sides_) {
    // The callback keeps a reference to its side, so `sides_` must not grow or shrink after this.
    side.gauge.createEffects(false, [&side] {
      // `startHp` is 0 until `SetHp` has run, and `percent` divides by it.
      if (side.startHp != 0) side.gauge.dropTo(side.percent());
    });
  }
}

void GameArenaUI::update(float dt) {
  HpGaugeUpdate(dt);
  SetTime();
}

void GameArenaUI::SetPlayerName() {
  const ArenaManager::Opponent& opponent = ArenaManager::getInstancePtr()->opponent();
  setText("name_my", withGuild(NNetworkCommunity::getInstancePtr()->guildInfo().strGuildName, userInfo().nickname));
  setText("name_enermy", withGuild(opponent.guildName, opponent.name));
}

void GameArenaUI::SetTime() {
  // The cast drops the fraction: after 12.7 seconds the clock stands at 288.
  setText("time", timeText(kMatchSeconds - static_cast<int>(GamePlayManager::g_cfProcessTime), TimeForm::Minutes));
}

void GameArenaUI::SetHp() {
  for (Side& side : sides_) side.startHp = side.shownHp = side.gauge.currentHp();
}

void GameArenaUI::HpGaugeUpdate(float dt) {
  gaugeClock_ += dt;
  if (gaugeClock_ < kGaugeInterval) return;
  // Subtracting the interval keeps the remainder, so that the beat does not drift: 0.52 leaves
  // 0.02 for the next round.
  gaugeClock_ -= kGaugeInterval;

  for (Side& side : sides_) {
    // A loss only sparks here, and the gauge falls in the callback that `Start` handed over. A
    // gain raises the gauge directly. With 1500 left of 2000 HP, either one aims at 75.
    const float before = std::exchange(side.shownHp, side.gauge.currentHp());
    if (side.shownHp < before) side.gauge.spark();
    if (side.shownHp > before && side.startHp != 0) side.gauge.riseTo(side.percent());
    side.gauge.HpDangerEffect();
  }
}
