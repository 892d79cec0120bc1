/*
 * Lists the guild's musters of one kind at a time, as rows built from the lists of
 * GlobalGameEventMgr. Showing the popup and the MustersChanged event both lead to refill, which
 * picks a tab, empties the list and builds the rows anew. A tap on a tab replaces the rows without
 * that choice, so the player may look at a tab that has none.
 */
#include "school/services/muster/game_station_gather.h"

#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "player/jobs/global_game_event_mgr.h"
#include "school/services/muster/game_gather_data.h"
#include "school/services/muster/game_join_gather.h"
#include "ui/framework/lobby/lobby_layer.h"

namespace {

// Any kind but defence gives the attack list, so there is always a list to walk.
const JobListOf<WorldMusterEvent>& musters(int jobList) {
  GlobalGameEventMgr& jobs = *GlobalGameEventMgr::getInstancePtr();
  return jobList == toInt(JobKind::DefenceMuster) ? jobs.defenceMusters : jobs.attackMusters;
}

}  // namespace

bool GameStationGather::init() {
  if (!GameSchoolPopup::init()) return false;
  addCSS("ui/Popup/Npc_popup/Npc_pellodrasin/Npc_pellodrasin_gethering.csb");
  tabs_[0] = addBtnFunc("button_atk", &GameStationGather::onSelectTeam);
  tabs_[1] = addBtnFunc("button_def", &GameStationGather::onSelectEnemy);
  notice_ = get("text_notice");
  list_ = get<engine::ListView>("listview");
  return true;
}

void GameStationGather::UiEvent() {
  onEvent(EventId::MustersChanged, &GameStationGather::MusterListRefrash);
}

void GameStationGather::setVisible(bool visible) {
  GameSchoolPopup::setVisible(visible);
  if (visible) refill();
  setAddNodeBackSprite("ui_board_guildbg_0.png", "node_bg_img");
}

// Attack is tested last and so wins. With no attacks and two defences the defence tab opens; with
// some of both, or none at all, the attack tab does. The notice shows only when both lists are
// empty.
void GameStationGather::SetStartTab() {
  tab_ = kAttackTab;
  if (musters(toInt(JobKind::DefenceMuster)).size() > 0) tab_ = kDefenceTab;
  if (musters(toInt(JobKind::AttackMuster)).size() > 0) tab_ = kAttackTab;
  const bool none =
      musters(toInt(JobKind::AttackMuster)).size() == 0 && musters(toInt(JobKind::DefenceMuster)).size() == 0;
  if (notice_) notice_->setVisible(none);
}

void GameStationGather::refill() {
  SetStartTab();
  if (list_) list_->removeAllItems();
  // The tab number is added to the attack kind, which needs the defence kind to be the very next
  // value and tabs_ to keep the same order.
  AddTabList(toInt(JobKind::AttackMuster) + tab_);
}

void GameStationGather::AddTabList(int jobList) {
  for (const WorldMusterEvent* muster : musters(jobList)) {
    const engine::Ref<GameGatherData> row = CreateUI<GameGatherData>(ownerLayer());
    if (!row) continue;
    // Start is called by hand before the row gets its muster.
    row->Start();
    row->SetMusterData(jobList, muster);
    AddListView(row.get(), list_);
  }
  ButtonTabEnableTextOn(tabs_[static_cast<std::size_t>(tab_)], tabs_, "text_on", "text_off");
}

void GameStationGather::MusterListRefrash() {
  if (auto* lobby = LobbyLayer::of(*this)) {
    // An open detail is refreshed along with the list, so it closes if its muster has gone.
    if (auto* detail = dynamic_cast<GameJoinGather*>(lobby->FindPopupUI(PopupId::JoinGather)))
      detail->ReUpdateMusterData();
  }
  refill();
}

// A tab is marked and switched only when the touch ends on it, so a touch that slides off changes neither.
void GameStationGather::onSelectTeam(engine::Widget* sender) {
  const int touched = ButtonTabEnableTextOn(sender, tabs_, "text_on", "text_off");
  // A tap on the tab already open leaves its rows alone.
  if (touched < 0 || touched == tab_) return;
  tab_ = touched;
  if (list_) list_->removeAllItems();
  AddTabList(toInt(JobKind::AttackMuster) + tab_);
}

void GameStationGather::onSelectEnemy(engine::Widget* sender) {
  // The sender tells which tab was touched, so both buttons can share one handler.
  onSelectTeam(sender);
}
