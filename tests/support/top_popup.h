#pragma once

#include <stdexcept>

#include "ui/framework/lobby/lobby_layer.h"

/// The popup that the lobby shows on top: the last of its history. Throws when none is open.
inline CGameUI& topPopup(const BaseLayer& layer) {
  const auto& lobby = dynamic_cast<const LobbyLayer&>(layer);
  CGameUI* popup = lobby.history().empty() ? nullptr : lobby.FindPopupUI(lobby.history().back());
  if (!popup || !popup->isVisibleInTree()) throw std::runtime_error("no popup is open");
  return *popup;
}
