/*
 * Fills one row of a guild table and sends the join or cancel request for the guild it shows.
 * SetGuildInfo may be called again with another guild, so the setters write both outcomes of a
 * choice, not just the one that applies. The button handlers work from the id and join level
 * copied there, which are 0 until the first fill.
 */
#include "guild/join/game_guild_join_cell.h"

#include <fmt/format.h>

#include "data/normal_data_mgr.h"
#include "data/records/guild.h"
#include "data/string_table.h"
#include "guild/model/chat_slang_filter.h"
#include "guild/widgets/guild_emblem.h"
#include "net/connection/network_mgr.h"
#include "net/requests/guild/network_community.h"
#include "ui/framework/layer/base_layer.h"

namespace {

constexpr int kFreeJoin = 0;

NNetworkCommunity& community() {
  return *NNetworkCommunity::getInstancePtr();
}

}  // namespace

bool GameGuildJoinCell::init() {
  root_ = addCSS("ui/Popup/Lobby_popup/Guild/Guild_join_list.csb");
  addBtnFunc("button_guild_info", &GameGuildJoinCell::onInfoButton);
  addBtnFunc("button_request", &GameGuildJoinCell::onJoinButton);
  addBtnFunc("button_request_cancel", &GameGuildJoinCell::onCancelButton);
  // Hidden until a guild is set, since setGuildFree decides from the record whether it applies.
  setNodeVisible("node_free_icon", false);
  return true;
}

void GameGuildJoinCell::SetGuildInfo(const Guild_Info& guild) {
  guildId_ = guild.nGuildUid;
  joinLevel_ = guild.nJoinLevel;
  setGuildName(guild);
  setGuildInfo(guild);
  setGuildLevel(guild);
  setGuildMemberCount(guild);
  setGuildCondition(guild);
  setGuildButton(guild);
  setGuildFree(guild);
  MakeGuildMark(guild);
}

void GameGuildJoinCell::setGuildName(const Guild_Info& guild) {
  // Masked for display only; the record keeps the guild's own text.
  setText("text_guild_name", ChatSlangFilter::getInstancePtr()->ChatSlangCheck(guild.strGuildName));
}

void GameGuildJoinCell::setGuildInfo(const Guild_Info& guild) {
  setText("text_guild_info", ChatSlangFilter::getInstancePtr()->ChatSlangCheck(guild.strDesc));
}

void GameGuildJoinCell::setGuildLevel(const Guild_Info& guild) {
  setLevel("num_guild_level", guild.nLevel);
}

void GameGuildJoinCell::setGuildMemberCount(const Guild_Info& guild) {
  // The table may have no row for this level; the maximum is then left blank, while the current
  // count is still shown.
  const auto* level = gameTables().probe<DataGuild>(static_cast<RowId>(guild.nLevel));
  setText("num_guild_member_max", level ? std::to_string(level->maxMembers) : std::string{});
  setText("num_guild_member_now", guild.nMemberCount);
}

void GameGuildJoinCell::setGuildCondition(const Guild_Info& guild) {
  setText("text_guild_level_condition", fmt::format("Lv.{} {}", guild.nJoinLevel, localText("STRING_OVER")));
}

void GameGuildJoinCell::setGuildButton(const Guild_Info& guild) {
  setNodeVisible("node_guild_list", !guild.bApplied);
  setNodeVisible("node_guild_request", guild.bApplied);
}

void GameGuildJoinCell::setGuildFree(const Guild_Info& guild) {
  const bool free = guild.nJoinType == kFreeJoin;
  setNodeVisible("node_free_icon", free);
  if (free) {
    setTimelineAni(root_, true);
  } else if (root_) {
    // A row that showed a free guild before may still be playing the animation, which would run on
    // under a guild that needs approval.
    root_->stopAllActions();
  }
}

void GameGuildJoinCell::MakeGuildMark(const Guild_Info& guild) {
  showGuildEmblem(get("node_guild_mark"), guild.nMark);
}

void GameGuildJoinCell::onJoinButton() {
  BaseLayer* layer = ownerLayer();
  if (!layer) return;
  // Reaching the guild's level is enough: with 20 required, a player of level 19 gets the message
  // and one of level 20 goes on.
  if (joinLevel_ > NNetworkMgr::getInstancePtr()->userInfo().level) {
    layer->SetMsgPopup(MessageId::GuildJoinLevelTooLow);
    return;
  }
  // The server decides on an application beyond the tenth.
  if (std::ssize(community().m_listApply) >= kMostApplications) layer->SetMsgPopup(MessageId::TooManyGuildApplications);
  community().Guild_Join_Send(guildId_);
}

void GameGuildJoinCell::onCancelButton() {
  community().Guild_Cancel_Send(guildId_);
}
