#pragma once

#include "engine/widgets/button.h"
#include "registry/hud_mode.h"
#include "ui/framework/lobby/lobby_roles.h"
#include "ui/framework/lobby/lobby_screens.h"

// Screens that only note what the lobby tells them, for tests of the lobby layer itself.

/// A modal popup with a "button_close".
struct StandInPopup : CGameUI {
  bool init() override {
    auto* close = add<engine::Button>();
    close->setName("button_close");
    close->setContentSize({100, 60});
    addBtnClosePopup("button_close");
    return true;
  }
  void setVisible(bool visible) override {
    CGameUI::setVisible(visible);
    TouchInit(visible);
  }
  bool BackClinkQuestion() override { return refusesToClose; }
  void WealthUpdate() override { ++wealthUpdates; }

  bool refusesToClose = false;
  int wealthUpdates = 0;
};

struct StandInHud : CGameUI, LobbyHud {
  void setHudMode(eHudMode newMode) override { mode = newMode; }
  void startUI() override {}
  void setHudPopupMode(PopupId popup) override { backdrop = popup; }
  void popupBgClose() override { backdrop = PopupId::None; }

  eHudMode mode = eHudMode::School;
  PopupId backdrop = PopupId::None;
};

struct StandInTopBar : CGameUI, LobbyTopBar {
  void setHudMode(PopupId popup) override { title = popup; }

  PopupId title = PopupId::None;
};

/// A HUD, a top bar, three views and some popups of each kind.
inline void registerStandIns() {
  using enum PopupId;
  LobbyScreens& screens = lobbyScreens();
  screens.hud = LobbyScreens::factory<StandInHud>();
  screens.topBar = LobbyScreens::factory<StandInTopBar>();
  for (const LobbyView view : {LobbyView::School, LobbyView::World, LobbyView::StageSelect}) {
    screens.addView<CGameUI>(view);
  }
  for (const PopupId id : {Guild, Post, PlayerInfo, Chat, GuildDonation, ItemUse, WorldRecon}) {
    screens.addPopup<StandInPopup>(id);
  }
}
