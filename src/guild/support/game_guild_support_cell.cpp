/*
 * Shows one help request and sends the player's help for it. setData keeps the request's nIndex,
 * which onSupport uses both to send the help and to remove the request locally.
 */
#include "guild/support/game_guild_support_cell.h"

#include <array>

#include "data/string_table.h"
#include "events/layer_event_mgr.h"
#include "net/requests/guild/network_community.h"

namespace {

// Indexed by the request's kind, so the order matters.
constexpr std::array<const char*, 5> kKindNames = {
    "eGuild_Support_Training", "eGuild_Support_Recover",  "eGuild_Support_Practice",
    "eGuild_Support_NpcLvUP",  "eGuild_Support_Research",
};

}  // namespace

bool GameGuildSupportCell::init() {
  addCSS("ui/Popup/Lobby_popup/Guild/Guild_support_list.csb");
  addBtnFunc("button_support", &GameGuildSupportCell::onSupport);
  return true;
}

void GameGuildSupportCell::setData(const Guild_Support& request) {
  index_ = request.nIndex;
  // As an unsigned value, a negative kind becomes a large one and fails the same bound check.
  const auto kind = static_cast<size_t>(request.nKind);
  setText("text_support_type", kind < kKindNames.size() ? localText(kKindNames[kind]) : std::string{});
  const Guild_Member* member = NNetworkCommunity::getInstancePtr()->GetGuildMemberInfo(request.nUid);
  setText("text_player_name", member ? member->strNickName : std::string{});
}

void GameGuildSupportCell::onSupport() {
  NNetworkCommunity& community = *NNetworkCommunity::getInstancePtr();
  // A help that is still pending takes nothing off the list.
  if (!community.Accel_On_Support_Send(index_)) return;
  // Removed before the event, so that whoever handles it finds the list already without this
  // request.
  community.RemoveGuildSupport(index_);
  LayerEventMgr::RunLayerEvent(EventId::GuildSupportChanged);
}
