/*
 * Lists the guild's members other than the player as possible receivers of a transport. Each
 * showing collects them again from the guild data, switches the empty notices and reloads the
 * table, whose cells then read the collected list by index. A guide event can point at the select
 * button of a given row.
 */
#include "school/services/transport/game_station_trans_target.h"

#include "net/connection/net_user_info.h"
#include "net/requests/guild/guild_records.h"
#include "net/requests/guild/network_community.h"
#include "school/services/transport/game_trans_target_list.h"
#include "ui/framework/lists/game_table_view_ui.h"

bool GameStationTransTarget::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Popup/Npc_popup/Npc_pellodrasin/Npc_pellodrasin_resource_popup.csb");
  addBtnClosePopup("button_exit");
  if (engine::Node* place = get("listview")) {
    table_ = GameTableViewUI::createIn(*this, place->name(), place);
    table_->setCells<GameTransTargetList>(GameTransTargetList::kSize,
                                          [this](GameTransTargetList& row, int index) { UpdateItemCell(row, index); });
  }
  return true;
}

void GameStationTransTarget::UiEvent() {
  onEvent(EventId::GuideFocusTransportTarget, &GameStationTransTarget::eventTransTargetFocusing);
}

void GameStationTransTarget::setVisible(bool visible) {
  TouchInit(visible);
  GamePopup::setVisible(visible);
  if (visible) UpdataGuildMember();
}

void GameStationTransTarget::UpdataGuildMember() {
  members_.clear();
  // The list holds pointers to the guild's own records, not copies. It must be collected again
  // whenever those records are replaced, before a cell is drawn from it.
  for (const Guild_Member& member : NNetworkCommunity::getInstancePtr()->guildInfo().listMember) {
    if (member.nUid != userInfo().userId) members_.push_back(&member);
  }
  setNodeVisible("text_notice_empty_1", members_.empty());
  setNodeVisible("text_notice_empty_2", members_.empty());
  if (!table_) return;
  // The count is set before the reload so that the table asks for rows of the new list.
  table_->SetTableViewCount(static_cast<int>(members_.size()));
  table_->ReLoadData();
}

void GameStationTransTarget::UpdateItemCell(GameTransTargetList& row, int index) const {
  // An index outside the list passes null to the row instead of reading past the end.
  row.SetGuildMember(index >= 0 && index < std::ssize(members_) ? members_[static_cast<std::size_t>(index)] : nullptr);
}

void GameStationTransTarget::eventTransTargetFocusing(int row) {
  if (table_) table_->GuideIndexSelect(row, "button_trans_select");
}
