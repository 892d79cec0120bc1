/*
 * Shows two rankings in one table, with a header for the player or their guild above it. Both
 * lists live in `NGameDbMgr`; the popup holds only which tab is open, and the table's callback
 * reads the rows of that tab. Choosing a tab draws what is already stored and asks the server only
 * when that list is old. The reply comes back as `RankingLoaded`, which draws the header and the
 * rows again. `Start` must have created the table before a tab is chosen, since the last step of
 * either path uses it.
 */
#include "lobby/popups/game_rank_popup.h"

#include <fmt/format.h>

#include "common/util/calendar.h"
#include "common/util/numbers.h"
#include "data/string_table.h"
#include "engine/widgets/button.h"
#include "guild/widgets/guild_emblem.h"
#include "net/connection/network_mgr.h"
#include "net/requests/account/network_common.h"
#include "net/requests/guild/network_community.h"
#include "player/game_db_mgr.h"
#include "ui/framework/lists/game_table_view_ui.h"

namespace {

constexpr engine::Size kCellSize{684, 123};
constexpr int kMedalPlaces = 3;
constexpr int kListLifetime = 600;

sPlayerRankData& players() {
  return NGameDbMgr::getInstancePtr()->playerRank;
}

sGuildRankData& guilds() {
  return NGameDbMgr::getInstancePtr()->guildRank;
}

}  // namespace

// Both layouts are loaded into every cell, so that a cell can serve either ranking when the table
// uses it again.
bool GameRankCell::init() {
  playerRow_ = addCSS("ui/Popup/Lobby_popup/Ranking/Ranking_list_player.csb");
  guildRow_ = addCSS("ui/Popup/Lobby_popup/Ranking/Ranking_list_guild.csb");
  addBtnFunc("button_deck_info", &GameRankCell::onPlayerInfo);
  addBtnFunc("button_guild_info", &GameRankCell::onGuildInfo);
  return true;
}

void GameRankCell::SetPlayerRank(int index, const sPlayerRank& row) {
  SetRank(index, playerRow_);
  setText("text_player_name", row.nickname, playerRow_);
  setGuildName("text_guild_name", row.guildName, playerRow_);
  setTextMoney("num_player_ability", row.ability, playerRow_);
  setText("num_level", fmt::format("Lv.{}", row.level), playerRow_);
  setRepresent(get("node_main_char_img"), row.representChar, false);
}

void GameRankCell::SetGuildRank(int index, const sGuildRank& row) {
  SetRank(index, guildRow_);
  showGuildEmblem(get("node_guild_emblem_img"), row.emblem);
  setText("text_guild_name", row.name, guildRow_);
  setText("text_guild_master_name", row.masterName, guildRow_);
  setTextMoney("num_guild_ability", row.ability, guildRow_);
  setText("num_level", fmt::format("Lv.{}", row.level), guildRow_);
}

// The index counts from 0 and the place from 1. Indexes 0 to 2 show a medal, with index 0 using
// `ui_arena_icon_rank_1.png`; index 3 shows the number 4.
void GameRankCell::SetRank(int index, engine::Node* layout) {
  index_ = index;
  for (engine::Node* row : {playerRow_, guildRow_}) row->setVisible(row == layout);
  const int place = index + 1;
  const bool hasMedal = place <= kMedalPlaces;
  setTextMoney("num_rank", place, layout);
  setNodeVisible("num_rank", !hasMedal, layout);
  engine::Node* medal = setNodeVisible("node_rank_img", hasMedal, layout);
  if (hasMedal) setAddNodeSpriteFrame(fmt::format("ui_arena_icon_rank_{}.png", place), medal);
}

void GameRankCell::onPlayerInfo() {
  // The list may have become shorter since the cell was filled, so the index is checked against
  // the present one.
  if (index_ >= players().rows.size()) return;
  const sPlayerRank& row = players().rows[index_];
  NNetworkCommon::Other_Player_Info_Send(row.userId, {row.representChar, row.ability, row.nickname, row.guildName});
}

void GameRankCell::onGuildInfo() {
  if (index_ >= guilds().rows.size()) return;
  const sGuildRank& row = guilds().rows[index_];
  NNetworkCommon::Other_Guild_Info_Send(row.guildId, row.emblem);
}

bool GameRankPopup::init() {
  TouchLock();
  addCSS("ui/Popup/Popup_bg_1.csb");
  addCSS("ui/Popup/Lobby_popup/Ranking/Ranking_base.csb");
  tabs_ = {addBtnFunc("button_tap_player", &GameRankPopup::onSelectType),
           addBtnFunc("button_tap_guild", &GameRankPopup::onSelectType)};
  SetRankButtonType(tab_);
  return true;
}

void GameRankPopup::UiEvent() {
  onEvent(EventId::RankingLoaded, &GameRankPopup::RankUpdate);
}

void GameRankPopup::Start() {
  table_ = GameTableViewUI::createIn(*this, "rank_list_view");
  // The callback looks at `tab_` when a cell is filled, so the tab must be set before the table is
  // told to show rows.
  table_->setCells<GameRankCell>(kCellSize, [this](GameRankCell& cell, int index) {
    if (tab_ == Tab::Guilds) return cell.SetGuildRank(index, guilds().rows.at(index));
    cell.SetPlayerRank(index, players().rows.at(index));
  });
}

void GameRankPopup::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (!visible) figure_.remove();
}

void GameRankPopup::SetRankType(Tab tab) {
  tab_ = tab;
  // The request does not wait for its reply. The two calls below draw the stored list, which is
  // empty or old until `RankUpdate` runs.
  SendRankPacket();
  SetRankInfo();
  ReLoadData(true);
}

void GameRankPopup::SetRankButtonType(Tab tab) {
  ButtonTabEnableTextOn(tabs_.at(toIndex(tab)), tabs_, "text", "text_off");
}

void GameRankPopup::onSelectType(engine::Widget* button) {
  SetRankType(button == tabs_[toIndex(Tab::Guilds)] ? Tab::Guilds : Tab::Players);
}

// The tab passed in becomes the open one, even if the player has meanwhile chosen the other.
void GameRankPopup::RankUpdate(Tab tab) {
  tab_ = tab;
  SetRankInfo();
  ReLoadData(false);
}

void GameRankPopup::SendRankPacket() {
  // A reference, so that the new time below is stored with the list it belongs to. Each ranking
  // has its own time and ages separately.
  int64_t& requestTime = tab_ == Tab::Guilds ? guilds().requestTime : players().requestTime;
  // Zero means that the list was not asked for yet. After a request at 1000, calls up to and
  // including 1600 send nothing, and one at 1601 asks again.
  if (requestTime != 0 && requestTime + kListLifetime >= getClock()) return;
  // Set on sending, not on the reply, so switching back and forth while waiting does not send the
  // request again.
  requestTime = getClock();
  tab_ == Tab::Guilds ? NNetworkCommon::Guild_Rank_Send() : NNetworkCommon::Player_Rank_Send();
}

void GameRankPopup::SetRankInfo() {
  SetRankButtonType(tab_);
  setNodeVisible("node_player_ranking", tab_ == Tab::Players);
  setNodeVisible("node_guild_ranking", tab_ == Tab::Guilds);
  tab_ == Tab::Guilds ? SetGuildInfo() : SetPlayaerInfo();
}

void GameRankPopup::SetPlayaerInfo() {
  engine::Node* header = get("node_player_ranking");
  const std::string& guild = NNetworkCommunity::getInstancePtr()->guildInfo().strGuildName;
  // This node is looked up without a header, as both tabs write their rank into it.
  setText("num_my_rank", std::to_string(players().myRank) + localText("STRING_RANK"));
  setText("text_player_name", userInfo().nickname, header);
  setText("text_guild_name", guild.empty() ? "" : "[" + guild + "]", header);
  setTextMoney("num_player_ability", players().myAbility, header);
  // A figure that already stands is left alone, so a reply for this tab does not build it a second
  // time.
  if (!figure_.isShown()) figure_.show(static_cast<DataId>(userInfo().representCharId), get("node_char_stand"));
}

void GameRankPopup::SetGuildInfo() {
  // The figure belongs to the player's header only. Removing it here also makes `SetPlayaerInfo`
  // put it up again on the way back.
  figure_.remove();
  engine::Node* header = get("node_guild_ranking");
  Guild_Info& guild = NNetworkCommunity::getInstancePtr()->guildInfo();
  const bool hasGuild = !guild.strGuildName.empty();
  const Guild_Member* master = guild.GetGuildMaster();
  // An empty guild name counts as having no guild. The rank is then blank before its suffix, and
  // the ability and the emblem are passed on empty.
  setText("num_my_rank", (hasGuild ? std::to_string(guilds().myRank) : "  ") + localText("STRING_RANK"));
  setGuildName("text_guild_name", guild.strGuildName, header);
  setText("text_master_name", master ? master->strNickName : "", header);
  setText("num_guild_ability", hasGuild ? commify(guilds().myAbility) : "", header);
  showGuildEmblem(get("node_guild_emblem"), hasGuild ? guilds().myEmblem : std::span<const int>{});
}

void GameRankPopup::ReLoadData(bool fromTop) {
  table_->showRows(tab_ == Tab::Guilds ? guilds().rows.size() : players().rows.size());
  if (fromTop) table_->ReLoadData();
}
