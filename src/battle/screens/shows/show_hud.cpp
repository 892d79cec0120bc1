/*
 * Gives the battle HUDs their pause handling, and the boss HUDs their two panels. `Start` makes
 * the pause popup, hidden, and before that `Pause` has no effect. `load` must run before the boss
 * methods, which use the panels unchecked.
 */
#include "battle/screens/shows/show_hud.h"

#include <fmt/format.h>

#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/screens/popups/game_pause_popup.h"
#include "common/game_share.h"
#include "ui/framework/layer/base_layer.h"

void ShowHud::Start() {
  // The popup hangs in the layer's popup tier and not under this HUD, so it needs the UI scale set
  // on itself.
  pausePopup_ = addUI<GamePausePopup>(ownerLayer()->tier(LayerTier::Popup));
  pausePopup_->setScale(CGameShare::getInstancePtr()->GetLayerUIScale());
  pausePopup_->setVisible(false);
}

void ShowHud::addPauseButton(std::string_view name) {
  addBtnFunc(name, [this](engine::Widget*, engine::TouchPhase phase) {
    // Pauses as the finger goes down, without waiting for the release.
    if (phase == engine::TouchPhase::Began) Pause();
  });
}

void ShowHud::Pause() {
  if (!pausePopup_) return;
  pausePopup_->setVisible(true);
  ownerLayer()->Pause();
}

void ShowHud::Resume() {
  if (pausePopup_) pausePopup_->setVisible(false);
  ownerLayer()->Resume();
}

void ShowHud::AppBack() {
  // Works as a toggle: with the pause popup open it resumes, otherwise it pauses.
  if (pausePopup_ && pausePopup_->isVisible()) return Resume();
  Pause();
}

void BossHud::load(std::string_view topLayout, std::string_view bottomLayout) {
  top_ = addCSS(topLayout, SCREEN_RANGE::CenterTop);
  bottom_ = addCSS(bottomLayout, SCREEN_RANGE::CenterBottom);
  top_->setVisible(false);
  bottom_->setVisible(false);
  addPauseButton("button_pause");
}

// Takes the first enemy for the boss and reveals the bottom panel only. The name and level go to
// the top panel, which stays hidden until something else shows it. Without enemies nothing
// changes.
void BossHud::SetBossMonster() {
  const CharacterList& enemies = CharacterManager::getInstancePtr()->enemies();
  if (enemies.empty()) return;
  bottom_->setVisible(true);
  BossGrade(enemies.front()->grade());
  BossName(enemies.front()->row().name);
}

void BossHud::BossGrade(int grade) {
  setText("text_boss_level", fmt::format("Lv.{}", grade), top_);
}

void BossHud::BossName(std::string_view name) {
  setText("text_boss_name", name, top_);
}
