/*
 * Lists the servers stored in `NGameDbMgr`, with the player's own set apart for the header. Each
 * time the popup is shown it copies the list, fills the header and then reloads the table, whose
 * callback reads the copies by row number. The table must exist by then, so `Start` has to come
 * before the first showing.
 */
#include "lobby/popups/game_world_list_ui.h"

#include <fmt/format.h>

#include "net/connection/net_user_info.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "world/map/screen/game_world_map.h"

using namespace engine;

namespace {

constexpr Size kCellSize{444, 52};

/// The header and the rows have the same nodes.
void showServer(CGameUI& screen, Node* parent, const sServerListData& server) {
  screen.setNodeVisible("node_move_ok", server.flag != 0, parent);
  screen.setNodeVisible("node_move_not", server.flag == 0, parent);
  // Padded to three digits: 7 becomes 007.
  screen.setText("text_num", fmt::format("{:03}", server.number), parent);
  screen.setText("text_guild_name", server.name, parent);
}

}  // namespace

bool GameWorldCell::init() {
  addCSS("ui/Public/Popup_server_list_list.csb");
  addBtnFunc("button_move", &GameWorldCell::onMoveButton);
  return true;
}

void GameWorldCell::SetServerData(const sServerListData& server) {
  showServer(*this, this, server);
}

void GameWorldCell::onMoveButton() {
  BaseLayer& layer = *ownerLayer();
  layer.ALLHideUI();
  GameWorldMap::m_cnSelectServer = GameWorldMap::kFirstServer;
  layer.ChangeLobbyLayerUI(LobbyView::World, true);
  layer.ShowLockPopupUI(true);
}

bool GameWorldListUI::init() {
  addCSS("ui/Public/Popup_server_list.csb");
  DontTouch(get("bg_popup"), false);
  addBtnClosePopup("button_exit");
  return true;
}

void GameWorldListUI::CreateTableView() {
  list_ = GameTableViewUI::createIn(*this, "listview");
  list_->setCells<GameWorldCell>(kCellSize, [this](GameWorldCell& cell, int row) { cell.SetServerData(rows_[row]); });
}

void GameWorldListUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (visible) ReLoadData();
}

void GameWorldListUI::ReLoadData() {
  LoadServerListData();
  SetMyServer();
  // The count must come from the `rows_` just loaded, because the callback indexes them without a
  // check.
  list_->SetTableViewCount(static_cast<int>(rows_.size()));
  list_->ReLoadData();
}

void GameWorldListUI::LoadServerListData() {
  rows_.clear();
  ownServer_.reset();
  for (const sServerListData& server : NGameDbMgr::getInstancePtr()->serverList) {
    if (server.number == userInfo().serverId) {
      ownServer_ = server;
    } else {
      rows_.push_back(server);
    }
  }
  // Added after the loop, so it ends up last: servers 1, 2 and 3 with 2 as the player's own give
  // the rows 1, 3, 2.
  if (ownServer_) rows_.push_back(*ownServer_);
}

void GameWorldListUI::SetMyServer() {
  // If the player's server is not in the list, the header is left as it was.
  if (ownServer_) showServer(*this, get("node_own_server"), *ownServer_);
}
