/*
 * Follows the boss's HP and the time limit of a raid. The gauge stays hidden from `init` until
 * `onGamePlay`, which reveals it with the timer and starts the updates. `onGameEnd` stops them and
 * has the gauge drawn one last time. The first enemy in the list is taken for the boss.
 */
#include "battle/screens/shows/game_raid_ui.h"

#include <fmt/format.h>

#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/game_mode.h"
#include "battle/flow/play/game_play_manager.h"
#include "battle/screens/hud/game_in_game_stage_btn.h"
#include "engine/widgets/loading_bar.h"
#include "ui/framework/layer/base_layer.h"

bool GameRaidUI::init() {
  load("ui/InGame/Boss_raide_top.csb", "ui/InGame/Boss_raide_bottom.csb");
  showBossHp(false);
  return limitTimer_.bind(*this);
}

void GameRaidUI::Start() {
  BossHud::Start();
  buttons_ = FighterButton::createAll<GameInGameStageBtn>(*this);
}

void GameRaidUI::SetPlayer() {
  top_->setVisible(true);
  const CharacterList& raiders = CharacterManager::getInstancePtr()->players();
  // Stops at the shorter of the two lists: with five raiders and four buttons, the fifth raider
  // gets none.
  for (size_t index = 0; index < std::min(raiders.size(), buttons_.size()); ++index) {
    buttons_[index]->SetPlayer(*raiders[index]);
  }
}

void GameRaidUI::onGamePlay() {
  limitTimer_.reveal();
  showBossHp(true);
  scheduleUpdate();
}

void GameRaidUI::onGameEnd() {
  unscheduleUpdate();
  // The boss gets the HP of the report only after this call.
  scheduleOnce("final_hp", 0, [this](float) { BossHp(); });
}

void GameRaidUI::update(float /*dt*/) {
  const GameMode* mode = ownerLayer()->gameMode();
  // Without a mode or a play manager the timer keeps its last reading, while the boss's gauge is
  // still drawn.
  if (mode && mode->playManager()) limitTimer_.LimitTimeUpdate(mode->playManager()->limitTimer().secondsLeft);
  BossHp();
}

void GameRaidUI::BossHp() {
  const CharacterList& enemies = CharacterManager::getInstancePtr()->enemies();
  // With no enemy, or one whose full HP is not above zero, the gauge stays as it is. This also
  // keeps the division below from a zero divisor.
  if (enemies.empty() || enemies.front()->maxHp() <= 0) return;
  const float percent = enemies.front()->hp() / enemies.front()->maxHp() * 100;
  if (auto* bar = get<engine::LoadingBar>("progress_boss_hp", top_)) bar->setPercent(percent);
  // The bar takes the exact value and the text a rounded one: 24.68 reads "25%", and 0.4 already
  // reads "0%".
  setText("num_boss_hp", fmt::format("{:.0f}%", percent), top_);
}

void GameRaidUI::showBossHp(bool shown) {
  setNodeVisible("progress_boss_hp", shown, top_);
  setNodeVisible("num_boss_hp", shown, top_);
}
