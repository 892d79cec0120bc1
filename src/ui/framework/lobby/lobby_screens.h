#pragma once

#include <functional>
#include <map>

#include "registry/popup_id.h"
#include "ui/framework/base/game_ui.h"

/// The lobby's screens, as the folders that hold them have registered them. Each folder has one function for that,
/// which app/register_screens.cpp calls:
///
///     void registerGuildScreens(LobbyScreens& screens) {
///       screens.addPopup<GameGuildPopup>(PopupId::Guild);
///     }
///
/// The lobby does without whatever is missing. lobby_roles.h has the interfaces by which it talks to some of them.
struct LobbyScreens {
  using Factory = std::function<engine::Ref<CGameUI>(BaseLayer* layer)>;

  template <class Screen>
  [[nodiscard]] static Factory factory() {
    return [](BaseLayer* layer) -> engine::Ref<CGameUI> { return CGameUI::CreateUI<Screen>(layer); };
  }

  template <class Screen>
  void addPopup(PopupId id) {
    popups[id] = factory<Screen>();
  }

  template <class Screen>
  void addView(LobbyView view) {
    views[view] = factory<Screen>();
  }

  /// The screen is not started yet. Null when there is no factory.
  [[nodiscard]] engine::Ref<CGameUI> makePopup(PopupId id, BaseLayer& layer) const;
  [[nodiscard]] engine::Ref<CGameUI> makeView(LobbyView view, BaseLayer& layer) const;
  [[nodiscard]] static engine::Ref<CGameUI> make(const Factory& factory, BaseLayer& layer);

  std::map<PopupId, Factory> popups;
  std::map<LobbyView, Factory> views;

  Factory hud;             ///< Makes a `LobbyHud`.
  Factory topBar;          ///< Makes a `LobbyTopBar`.
  Factory arenaVersus;     ///< Hidden until it shows itself.
  Factory soldierToolTip;  ///< Makes a `LobbySoldierToolTip`.
  Factory rewardCell;      ///< Makes a `LobbyRewardCell`.
  /// The results of a grade-up, which get their card through `SetItem`.
  Factory characterGradeUp;
  Factory equipmentGradeUp;
  /// Makes the world map's ring of tile commands, a `WorldTileRing` (world/map/screen/world_tile_ring.h).
  Factory tileRing;
};

[[nodiscard]] LobbyScreens& lobbyScreens();

/// What a popup's id says about its place in the lobby.
enum class PopupKind {
  Unknown,
  Main,   ///< Full size, over the HUD's backdrop.
  World,  ///< About a place on the world map.
  Small,  ///< Above all others, and closed before them.
};

[[nodiscard]] PopupKind popupKind(PopupId id);
