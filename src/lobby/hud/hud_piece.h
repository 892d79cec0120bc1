#pragma once

#include "ui/framework/base/game_ui.h"

class LobbyLayer;
enum class PopupId;

/// The base of the HUD's pieces, which stand only in a lobby.
class HudPiece : public CGameUI {
 protected:
  [[nodiscard]] LobbyLayer& lobby() const;

  /// Adds a layout whose origin is a corner of the screen. On a wide screen it shrinks towards that corner.
  engine::Node* addCornerLayout(std::string_view file, SCREEN_RANGE corner);

  [[nodiscard]] bool isShown(PopupId popup) const;
  /// Opens the popup, or steps back when it is open.
  void togglePopup(PopupId popup);
};
