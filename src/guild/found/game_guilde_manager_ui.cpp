/*
 * Loads the layout through the shared settings page, copies the guild's stored values into that
 * page's controls and sends the edited set back. The copy runs on each showing and on the reset
 * button, so unsaved edits are dropped both times. Saving sends settings() first and then raises
 * the event for the guild's main page.
 */
#include "guild/found/game_guilde_manager_ui.h"

#include "events/layer_event_mgr.h"
#include "guild/popup/guild_pages.h"
#include "net/requests/guild/network_community.h"
#include "ui/framework/layer/base_layer.h"

bool GameGuildeManagerUI::init() {
  build("ui/Popup/Lobby_popup/Guild/Guild_management.csb");
  addBtnFunc("button_reset", &GameGuildeManagerUI::onInit);
  addBtnFunc("button_break", &GameGuildeManagerUI::onBreak);
  addBtnFunc("button_complete", &GameGuildeManagerUI::onComplite);
  setJoinLevel(kLowestJoinLevel);
  return true;
}

void GameGuildeManagerUI::setVisible(bool visible) {
  GuildSettingsPage::setVisible(visible);
  if (visible) setInitUI();
  setAddNodeBackSprite("ui_board_guildpopupbg_1.png", "node_bg_img");
}

// The join level and type come from the guild too, so that saving a new notice keeps the guild's joining rules.
void GameGuildeManagerUI::setInitUI() {
  const Guild_Info& guild = NNetworkCommunity::getInstancePtr()->guildInfo();
  setEmblem(guild.nMark);
  setTexts({}, {});
  setJoinLevel(guild.nJoinLevel);
  setJoinType(guild.nJoinType);
  setTexts(guild.strDesc, guild.strNotice);
}

void GameGuildeManagerUI::onComplite() {
  NNetworkCommunity::getInstancePtr()->Guild_Info_Update_Send(settings());
  LayerEventMgr::RunLayerEvent(Delivery::Wait, EventId::ShowGuildPage, static_cast<int>(GuildPageMakers::Main), true);
}

void GameGuildeManagerUI::onBreak() {
  // A list of one or none lets the request go out; from two members on, the message is shown and
  // nothing is sent.
  if (NNetworkCommunity::getInstancePtr()->guildInfo().listMember.size() >= 2) {
    if (BaseLayer* layer = ownerLayer()) layer->SetMsgPopup(MessageId::GuildStillHasMembers);
    return;
  }
  NNetworkCommunity::getInstancePtr()->Guild_Breakup_Send();
}
