/*
 * Hands back and close clicks to the owning layer, and does nothing without one. A close click
 * counts only when the touch ends, not when it begins.
 */
#include "ui/framework/popups/game_lobby_popup.h"

#include "ui/framework/layer/base_layer.h"

void GameLobbyPopup::BackClick() {
  if (ownerLayer()) ownerLayer()->BackClinkUI();
}

void GameLobbyPopup::onCloseClick(engine::Widget* sender, engine::TouchPhase phase) {
  if (sender && phase == engine::TouchPhase::Ended) BackClick();
}

void GameLobbyPopup::showBG(bool show) {
  if (background()) background()->setVisible(show);
}
