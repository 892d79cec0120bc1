/*
 * Connects an arena match to its HUD and its result screen. The end event moves the play manager
 * to `OverPopup`, and `LayerGameStageOver` later fills and shows the result screen, which has
 * existed since `CreateUI`. Whether that screen is visible decides what the back handlers do.
 */
#include "battle/screens/layers/arena_layer.h"

#include "battle/flow/game_mode.h"
#include "battle/flow/play/game_play_manager.h"
#include "battle/screens/battle_guests.h"
#include "battle/screens/shows/game_arena_ui.h"
#include "events/layer_event_mgr.h"

namespace {

constexpr float kHighestStandingY = -60;

}

ArenaLayer::ArenaLayer() : ShowLayer(Camera::Framing, kHighestStandingY) {}

void ArenaLayer::LayerEvent() {
  ShowLayer::LayerEvent();
  LayerEventMgr::AddLayerEventFun(this, EventId::ArenaEnded, eventHandler(this, &ArenaLayer::onArenaResult));
}

void ArenaLayer::CreateUI() {
  hud_ = createScreens<GameArenaUI>();
  // This reference keeps the screen alive until `AddUI` has taken it; `result_` is weak and would
  // not.
  const engine::Ref<CGameUI> result = makeGuest(battleGuests().arenaResult, this);
  AddUI(result);
  result_ = result;
  AddUIMsgPopup(makeGuest(battleGuests().arenaVersus, this));
}

void ArenaLayer::LayerGamePlay() {
  if (hud_) hud_->onGamePlay();
}

void ArenaLayer::RunArenaWave(int /*wave*/) {
  if (hud_) hud_->SetHp();
}

void ArenaLayer::onArenaResult() {
  GamePlayManager* match = gameMode() ? gameMode()->playManager() : nullptr;
  if (match) match->ChagneState(eGame_Play_Type::OverPopup);
}

void ArenaLayer::LayerGameStageOver() {
  // The cast also gives null when `result_` is empty, so one test covers a missing screen and one
  // of another type.
  auto* screen = dynamic_cast<ArenaResultScreen*>(result_.get());
  if (!screen) return;
  result_->setVisible(true);
  screen->SetResultUI();
}

void ArenaLayer::LayerZOrder(LayerTier which) {
  if (!tier(which)) return;
  for (Node* node : tier(which)->children()) {
    const auto* fighter = dynamic_cast<const LayerFighter*>(node);
    // Dead fighters go back to 0 before the base class does its own pass over the tier.
    if (fighter && fighter->isDead()) node->setZOrder(0);
  }
  ShowLayer::LayerZOrder(which);
}

void ArenaLayer::AppBack() {
  if (showsResult()) {
    result_->setVisible(false);
    gameMode()->End(LobbyView::School);
  } else if (hud_) {
    hud_->AppBack();
  }
}

bool ArenaLayer::BackClinkUI() {
  // False tells the caller that the press was not used here.
  if (!showsResult()) return false;
  result_->BackClick();
  return true;
}
