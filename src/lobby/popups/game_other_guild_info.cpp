/*
 * Shows the guild detail that `NNetworkCommon` holds, each time `OtherGuildLoaded` arrives. The
 * popup keeps no copy, so the stored detail must be in place before the event is sent.
 */
#include "lobby/popups/game_other_guild_info.h"

#include <fmt/format.h>

#include "data/normal_data_mgr.h"
#include "data/records/guild.h"
#include "guild/widgets/guild_emblem.h"
#include "net/requests/account/network_common.h"

bool GameOtherGuildInfo::init() {
  addCSS("ui/Public/Public_guild_info.csb");
  DontTouch(get("bg"), false);
  addBtnClosePopup("button_exit");
  return true;
}

void GameOtherGuildInfo::UiEvent() {
  onEvent(EventId::OtherGuildLoaded, &GameOtherGuildInfo::OtherDetail);
}

void GameOtherGuildInfo::OtherDetail() {
  const sOtherGuildDetail& guild = NNetworkCommon::getInstancePtr()->otherGuildDetail;
  const auto* level = gameTables().probe<DataGuild>(guild.level);
  setGuildName("text_guild_name", guild.name);
  setText("text_guild_master_name", guild.masterName);
  setTextMoney("num_guild_ability", guild.ability);
  // The member limit comes from the table row of the guild's level; without that row neither
  // number is shown.
  setText("num_guild_player", level ? fmt::format("({}/{})", guild.memberCount, level->maxMembers) : "(?/?)");
  showGuildEmblem(get("node_guild_emblem"), guild.emblem);
}
