/*
 * Lists the servers that are named in the server file and also known to the network manager, with
 * a cell for each. Choosing one makes it the current match and sets the step that brings back the
 * start popup. The exit button sets the same step without changing the match.
 */
#include "app/screens/game_title_serverlist.h"

#include "app/screens/server_list_file.h"
#include "common/scene_control.h"
#include "data/string_table.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "net/connection/network_mgr.h"

using namespace engine;

namespace {

constexpr Size kCellSize{700, 138};

class GameTitleServerCell : public CGameUI {
 public:
  enum class State { Calm, Busy, Played };

  bool init() override {
    addCSS("ui/Public/Title_server_list_list.csb");
    setContentSize(kCellSize);
    // The touch is passed on, so the list can still be scrolled by a drag that begins on a button.
    if (Button* button = addBtnFunc("button_select", &GameTitleServerCell::onSelect)) button->setSwallowTouches(false);
    return true;
  }

  void SetInfo(ServerId server, std::string_view name, State state, std::function<void()> onSelected) {
    server_ = server;
    onSelected_ = std::move(onSelected);
    setTextMoney("text_server_number", server);
    setText("text_server_name", name);
    setNodeVisible("text_server_status_0", state == State::Calm);
    setNodeVisible("text_server_status_1", state == State::Busy);
    // The icon doubles as a label: it is shown for calm and played servers, with a text that tells
    // the two apart.
    setNodeVisible("icon_recommend", state != State::Busy);
    setText("icon_recommend", localText(state == State::Played ? "STRING_CREATE" : "STRING_RECOMMAND"));
  }

 private:
  void onSelect() {
    NNetworkMgr::getInstancePtr()->SetServerMatch(server_);
    onSelected_();
  }

  ServerId server_ = 0;
  std::function<void()> onSelected_;
};

GameTitleServerCell::State stateOf(const sServerLinkInfo& server) {
  using enum GameTitleServerCell::State;
  // A server with a player counts as played whatever its load, so it is never marked busy.
  if (server.userId != 0) return Played;
  return GetServerBusyState(server.load) ? Busy : Calm;
}

}  // namespace

bool GameTitleServerlist::init() {
  addCSS("ui/Public/Title_server_list.csb");
  DontTouch(get("bg"), false);
  list_ = get<ListView>("ListView_1");
  addBtnFunc("button_exit", [] { SceneControl::setStep(LoginStep::ShowStart); });
  return true;
}

void GameTitleServerlist::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (visible && list_) SetServerList();
}

void GameTitleServerlist::SetServerList() {
  // The list is filled on each showing, so the old cells must go first or every server would
  // appear again.
  list_->removeAllItems();
  for (const sServerListJson& row : serverListFile().names) {
    const sServerLinkInfo* server = NNetworkMgr::getInstancePtr()->FindServerLinkInfo(row.id);
    // The file gives the order and the names, and a row without link information gets no cell.
    if (!server) continue;
    const auto cell = CreateUI<GameTitleServerCell>(ownerLayer());
    cell->SetInfo(row.id, row.name, stateOf(*server), SelectServelList);
    AddListView(cell, list_);
  }
}

void GameTitleServerlist::SelectServelList() {
  SceneControl::setStep(LoginStep::ShowStart);
}
