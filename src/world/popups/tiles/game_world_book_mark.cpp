/*
 * Saves, lists and deletes bookmarks of map tiles. The save popup collects a tile, a name and a
 * kind and sends them to the server. The list keeps its own vector of the bookmarks of one kind
 * and fills its rows from that. A row's delete button only sends a request; the list changes when
 * BookmarksChanged arrives and the current tab is loaded again.
 */
#include "world/popups/tiles/game_world_book_mark.h"

#include <fmt/format.h>

#include "engine/widgets/button.h"
#include "engine/widgets/text_field.h"
#include "events/layer_event_mgr.h"
#include "net/requests/world/network_world.h"
#include "player/game_db_mgr.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "world/popups/tiles/map_distance.h"

using namespace engine;

namespace {

// The position in this table is the kind that is sent: 0 for normal, 1 for friend, 2 for enemy.
constexpr std::string_view kKindTabs[] = {"tap_normal", "tap_friend", "tap_enemy"};
constexpr std::string_view kAllTab = "tap_all";
constexpr Size kCellSize{470, 90};

}  // namespace

// Saving

bool GameWorldBookMarkSave::init() {
  addCSS("ui/Popup/World_popup/World_popup_pos_save.csb");
  name_ = get<TextField>("textfield");
  for (std::size_t index = 0; index < tabs_.size(); ++index) {
    tabs_[index] = addBtnFunc(kKindTabs[index], ButtonHandler{this, &GameWorldBookMarkSave::onCategory});
  }
  // A negative result is not a kind, so it becomes 0.
  kind_ = std::max(ButtonTabEnable(tabs_[0], tabs_), 0);
  addBtnFunc("button_save", &GameWorldBookMarkSave::onSave);
  addBtnClosePopup("button_exit");
  return true;
}

void GameWorldBookMarkSave::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  TouchInit(visible);
  if (!visible) return;
  ButtonTabEnable(tabs_[0], tabs_);
  kind_ = 0;
}

void GameWorldBookMarkSave::SetTextFieldName(const std::string& name) {
  if (name_) name_->setText(name);
}

void GameWorldBookMarkSave::onCategory(Widget* sender) {
  if (const int index = ButtonTabEnable(sender, tabs_); index >= 0) kind_ = index;
}

void GameWorldBookMarkSave::onSave() {
  // The tile goes out as whole numbers, and a missing text field as an empty name. The popup then
  // steps back without looking at the outcome.
  NNetworkWorld::World_Bookmark_Register_Send(kind_, static_cast<int>(tile_.x), static_cast<int>(tile_.y),
                                              name_ ? name_->text() : std::string{});
  if (ownerLayer()) ownerLayer()->BackClinkUI();
}

// A row

bool GameWorldBookMarkCell::init() {
  addCSS("ui/Popup/World_popup/World_popup_pos_saved_list.csb");
  addBtnFunc("button_link", &GameWorldBookMarkCell::onGotoPos);
  addBtnFunc("button_delete", &GameWorldBookMarkCell::onDelete);
  return true;
}

void GameWorldBookMarkCell::SetData(const sWorldBookMark* bookMark) {
  if (!bookMark) {
    // Clearing the id keeps an emptied row from holding on to the bookmark it showed before.
    id_ = 0;
    SetName("");
    SetPos({});
    SetDis(0);
    setVisible(false);
    return;
  }
  // Off the world map there is no distance to show; the rest must still be this bookmark's, since Delete sends the
  // id that the cell holds.
  id_ = bookMark->id;
  SetName(bookMark->name);
  SetPos(bookMark->tile);
  if (const std::optional<float> metres = distanceFromSchool(*this, bookMark->tile)) {
    // The cast drops the fraction, so 12.9 metres shows as 12m.
    SetDis(static_cast<int>(*metres));
  } else {
    setText("num_distance", "");
  }
  setVisible(true);
}

void GameWorldBookMarkCell::SetName(const std::string& name) {
  setText("text_name", name);
}

void GameWorldBookMarkCell::SetPos(Vec2 tile) {
  tile_ = tile;
  setTextPos("text_pos", tile, true);
}

void GameWorldBookMarkCell::SetDis(int metres) {
  setText("num_distance", fmt::format("{}m", metres));
}

void GameWorldBookMarkCell::onGotoPos() {
  LayerEventMgr::RunLayerEvent(EventId::GoToWorldLink, tile_, true);
}

void GameWorldBookMarkCell::onDelete() {
  NNetworkWorld::World_Bookmark_Delete_Send(id_);
}

// The list

bool GameWorldBookMarkUI::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Popup/World_popup/World_popup_pos_save_list.csb");
  tabs_[0] = addBtnFunc(kAllTab, ButtonHandler{this, &GameWorldBookMarkUI::onSelectButton});
  for (std::size_t index = 0; index < std::size(kKindTabs); ++index) {
    tabs_[index + 1] = addBtnFunc(kKindTabs[index], ButtonHandler{this, &GameWorldBookMarkUI::onSelectButton});
  }
  ButtonTabEnable(tabs_[0], tabs_);
  addBtnClosePopup("button_exit");
  return true;
}

void GameWorldBookMarkUI::UiEvent() {
  onEvent(EventId::BookmarksChanged, &GameWorldBookMarkUI::eventUIRefresh);
}

void GameWorldBookMarkUI::CreateTabelView() {
  list_ = GameTableViewUI::createIn(*this, "listview");
  list_->setCells<GameWorldBookMarkCell>(kCellSize, [this](GameWorldBookMarkCell& cell, int index) {
    const auto row = static_cast<std::size_t>(index);
    // A row past the end gets null and hides, instead of reading beyond the vector.
    cell.SetData(row < bookMarks_.size() ? &bookMarks_[row] : nullptr);
  });
}

void GameWorldBookMarkUI::setVisible(bool visible) {
  GamePopup::setVisible(visible);
  TouchInit(visible);
  if (!visible) return;
  ButtonTabEnable(tabs_[0], tabs_);
  setTab(sWorldBookMark::kNoKind, true);
}

void GameWorldBookMarkUI::setTab(int kind, bool fromTop) {
  kind_ = kind;
  bookMarks_ = NGameDbMgr::getInstancePtr()->BookMarkList(kind);
  // Start makes the list, so before that only the bookmarks and the notice are set. The count has
  // to match the new vector before the rows are loaded again.
  if (list_) {
    list_->SetTableViewCount(static_cast<int>(bookMarks_.size()));
    fromTop ? list_->ReLoadData() : list_->ViewReLoadData();
  }
  setNodeVisible("text_not_save", bookMarks_.empty());
}

void GameWorldBookMarkUI::onSelectButton(Widget* sender) {
  const int index = ButtonTabEnable(sender, tabs_);
  // Slot 0 is the tab for all, so the kinds sit one slot higher: slot 0 gives -1 and slot 3 gives
  // kind 2, enemy. A negative index leaves the list as it is.
  if (index >= 0) setTab(index - 1, true);
}

void GameWorldBookMarkUI::eventUIRefresh() {
  // Keeps the tab and the place in the list, so a deletion does not throw the player back to the
  // top.
  setTab(kind_, false);
}
