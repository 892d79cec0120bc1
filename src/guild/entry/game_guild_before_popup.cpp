#include "guild/entry/game_guild_before_popup.h"

#include "events/layer_event_mgr.h"
#include "guild/popup/guild_pages.h"

void GameGuildBeforePopup::Start() {
  addCSS("ui/Popup/Lobby_popup/Guild/Guild_before.csb");
  addBtnFunc("button_guild_found", [this] { showPage(GuildPageMakers::Found); });
  addBtnFunc("button_guild_join", [this] { showPage(GuildPageMakers::Join); });
  // The page is only ever shown to a player without a guild, who has no main page to go to.
  setNodeVisible("button_guild_temporary", false);
  setAddNodeBackSprite("ui_board_guildpopupbg_0.png", "node_bg_img");
}

void GameGuildBeforePopup::showPage(int page) {
  setVisible(false);
  LayerEventMgr::RunLayerEvent(EventId::ShowGuildPage, page, true);
}
