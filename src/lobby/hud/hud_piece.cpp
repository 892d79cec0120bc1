/*
 * Gives the HUD's pieces their way to the lobby, its popups and corner layouts scaled for the
 * screen.
 */
#include "lobby/hud/hud_piece.h"

#include "common/game_share.h"
#include "ui/framework/lobby/lobby_layer.h"

LobbyLayer& HudPiece::lobby() const {
  return *LobbyLayer::of(*this);
}

engine::Node* HudPiece::addCornerLayout(std::string_view file, SCREEN_RANGE corner) {
  Node* layout = addCSS(file, corner);
  layout->setScale(CGameShare::getInstancePtr()->GetLayerUIScale());
  return layout;
}

bool HudPiece::isShown(PopupId popup) const {
  // A popup that exists but is hidden counts as not shown, so togglePopup asks for it again
  // instead of stepping back.
  const CGameUI* screen = lobby().FindPopupUI(popup);
  return screen && screen->isVisible();
}

void HudPiece::togglePopup(PopupId popup) {
  if (isShown(popup)) {
    lobby().BackClinkUI();
  } else {
    lobby().GetPopupUI(popup);
  }
}
