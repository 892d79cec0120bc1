#pragma once

#include <optional>

#include "registry/popup_id.h"

/// What the lobby's HUD is laid out for.
enum class eHudMode {
  School = 0,
  StageSelect = 1,
  World = 2,
  Arena = 3,
  TutoWorld = 4,
  Hidden = 5,
};

/// The mode that goes with a main view.
[[nodiscard]] constexpr std::optional<eHudMode> hudModeOf(LobbyView view) {
  switch (view) {
    case LobbyView::World: return eHudMode::World;
    case LobbyView::School: return eHudMode::School;
    case LobbyView::StageSelect: return eHudMode::StageSelect;
    case LobbyView::TutoWorld: return eHudMode::TutoWorld;
    case LobbyView::Arena: return eHudMode::Arena;
  }
  return std::nullopt;
}

[[nodiscard]] constexpr bool showsMap(eHudMode mode) {
  return mode == eHudMode::World || mode == eHudMode::TutoWorld;
}
