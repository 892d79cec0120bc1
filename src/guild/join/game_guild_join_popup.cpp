/*
 * Asks the server for guilds and fills two tables from the lists in NNetworkCommunity. Requests go
 * out on opening, from the search button and from the refresh button; the tables are filled later,
 * when GuildListChanged arrives. The two buttons share lastSearch_, so a search also holds back a
 * refresh.
 */
#include "guild/join/game_guild_join_popup.h"

#include "common/util/calendar.h"
#include "engine/widgets/text_field.h"
#include "guild/join/game_guild_join_cell.h"
#include "net/requests/guild/network_community.h"

namespace {

NNetworkCommunity& community() {
  return *NNetworkCommunity::getInstancePtr();
}

GameTableViewUI* makeTable(CGameUI& page, std::string_view placeholder, const std::vector<Guild_Info>& guilds) {
  // The row callback keeps a reference to the page's own vector, so that vector must outlive the
  // table and be refilled in place. The bound check leaves a row alone when its index lies past
  // the end of the list.
  return GuildRow::makeTable<GameGuildJoinCell>(page, placeholder, [&guilds](GameGuildJoinCell& row, int index) {
    if (index < std::ssize(guilds)) row.SetGuildInfo(guilds[index]);
  });
}

void show(GameTableViewUI* table, size_t rows) {
  // The count goes first, so that the reload works with the new number of rows.
  table->SetTableViewCount(static_cast<int>(rows));
  table->ReLoadData();
}

}  // namespace

void GameGuildJoinPopup::Start() {
  addCSS("ui/Popup/Lobby_popup/Guild/Guild_join.csb");
  applied_ = makeTable(*this, "list_view_request", appliedGuilds_);
  recommended_ = makeTable(*this, "list_view_guild", recommendedGuilds_);
  addBtnFunc("button_search", &GameGuildJoinPopup::onJoinNameSearch);
  addBtnFunc("button_refresh", &GameGuildJoinPopup::onJoinRefresh);
  SetRequestCount();
}

void GameGuildJoinPopup::UiEvent() {
  onEvent(EventId::GuildListChanged, &GameGuildJoinPopup::onGuildListUpdate);
  onEvent(EventId::GuideFocusGuildList, &GameGuildJoinPopup::eventGuideListFocusing);
}

void GameGuildJoinPopup::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  // Opening asks for the recommended guilds however recent the last search was, and keeps its time.
  if (visible) community().Guild_Search_Send("");
  setAddNodeBackSprite("ui_board_guildpopupbg_1.png", "node_bg_img");
}

void GameGuildJoinPopup::onJoinNameSearch() {
  const int64_t now = getClock();
  // The comparison is strict: after a search at 100, one at 110 is ignored and one at 111 goes
  // out. An ignored tap leaves the typed text in the field.
  if (!maySearch(now)) return;
  auto* field = get<engine::TextField>("text_field_guild_name_search");
  const std::string text = field ? field->text() : std::string{};
  community().Guild_Search_Send(text);
  if (field) field->setText("");
  lastSearch_ = now;
}

void GameGuildJoinPopup::onJoinRefresh() {
  const int64_t now = getClock();
  if (!maySearch(now)) return;
  community().Guild_Search_Send("");
  lastSearch_ = now;
}

void GameGuildJoinPopup::onGuildListUpdate() {
  // Copied before the table reloads, since the rows are filled from this vector.
  appliedGuilds_ = community().m_listApply;
  show(applied_, appliedGuilds_.size());
  recommendedGuilds_ = community().m_listSearch;
  show(recommended_, recommendedGuilds_.size());
  SetRequestCount();
}

void GameGuildJoinPopup::SetRequestCount() {
  const size_t count = community().m_listApply.size();
  setText("num_request_now", count);
  setNodeVisible("text_no_request", count == 0);
}

void GameGuildJoinPopup::eventGuideListFocusing(int /*unused*/) {
  // With no recommended guild in view, the guide's dark layer goes.
  recommended_->GuideIndexSelect(0, "button_request");
}
