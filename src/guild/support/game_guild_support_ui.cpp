/*
 * Lists the requests in the community's m_listSupport and helps with all of them at once. Rows
 * read that list by index when they are filled, so ReLoadData has to set the count again after it
 * changes.
 */
#include "guild/support/game_guild_support_ui.h"

#include "guild/support/game_guild_support_cell.h"
#include "net/requests/guild/network_community.h"

namespace {

NNetworkCommunity& community() {
  return *NNetworkCommunity::getInstancePtr();
}

}  // namespace

bool GameGuildSupportUI::init() {
  addCSS("ui/Popup/Lobby_popup/Guild/Guild_support.csb");
  addBtnFunc("button_all_support", &GameGuildSupportUI::onAllSupport);
  return true;
}

void GameGuildSupportUI::Start() {
  list_ = GuildRow::makeTable<GameGuildSupportCell>(*this, "list_view", [](GameGuildSupportCell& row, int index) {
    const auto& requests = community().m_listSupport;
    // Guards against a list that has become shorter than the count the table was given.
    if (index < std::ssize(requests)) row.setData(requests[index]);
  });
}

void GameGuildSupportUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (visible) ReLoadData(true);
}

void GameGuildSupportUI::ReLoadData(bool fromTop) {
  // The table is made in Start; a reload before that does nothing.
  if (!list_) return;
  const size_t count = community().m_listSupport.size();
  setNodeVisible("text_empty", count == 0);
  list_->SetTableViewCount(static_cast<int>(count));
  fromTop ? list_->ReLoadData() : list_->ViewReLoadData();
}

void GameGuildSupportUI::onAllSupport() {
  // Sent even with nothing listed; a help that is still pending leaves the list as it is.
  if (!community().Accel_On_Support_Send(NNetworkCommunity::kAllRequests)) return;
  community().RemoveGuildSupport(NNetworkCommunity::kAllRequests);
  // Reloads directly, after the removal, so the count and the empty text match what is left.
  ReLoadData(false);
}
