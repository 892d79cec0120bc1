/*
 * Runs the list side of the book: which collections are shown, how many are complete, and which
 * tabs carry a badge for a waiting reward. `setMode` is the centre: it gathers the table rows of
 * one kind and category, and both the tabs and the showing of the list go through it. Choosing a
 * first card does not mark it directly but raises a layer event, whose handler in the popup opens
 * the page and calls back into `setSelectCard`. `Start` creates the table view, so the other
 * methods test `list_` before using it.
 */
#include "cards/book/game_illustrate_list.h"

#include <algorithm>

#include "cards/book/illustrate_cell_ui.h"
#include "common/game_static.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/table_set.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "player/item_manager.h"
#include "ui/framework/lists/game_table_view_ui.h"

using namespace engine;

namespace {

constexpr int kCharacters = 1;
constexpr int kItems = 2;
constexpr int kByGrade = 0;
constexpr int kByCard = 1;
/// The grade at which the first choices open a card.
constexpr int kShownGrade = 6;
constexpr int kListZOrder = 99;

constexpr const char* kKindTabs[] = {"button_tap_char", "button_tap_item"};
constexpr const char* kCategoryTabs[] = {"button_tap_grade", "button_tap_collect"};

/// Which kinds and categories hold a complete collection whose reward waits, by kind - 1 and category.
using Pending = std::array<std::array<bool, 2>, 2>;

Pending pendingRewards() {
  const ItemManager& items = *ItemManager::getInstancePtr();
  Pending pending{};
  for (const DataCollection& row : gameTables().all<DataCollection>()) {
    const int kind = static_cast<int>(row.cardKind);
    // Rows outside the known kinds and categories are skipped, since they would index past the
    // array. A waiting equipment reward by grade, kind 2 and category 0, sets `pending[1][0]`.
    if (kind < kCharacters || kind > kItems || row.collectionType < kByGrade || row.collectionType > kByCard) continue;
    if (items.isCheckCollectionComplite(row.id) && !items.IsAlreadyGetReward(row.id)) {
      pending[kind - 1][row.collectionType] = true;
    }
  }
  return pending;
}

}  // namespace

bool GameIllustrateList::init() {
  addCSS("ui/Popup/Lobby_popup/Guide/Guide_right.csb");
  kindTabs_[0] = addBtnFunc(kKindTabs[0], [this] {
    // The mode comes first: the choice that follows reads the first card from the rows it builds.
    setMode(kCharacters, kByCard);
    chooseFirstCharacter();
  });
  kindTabs_[1] = addBtnFunc(kKindTabs[1], [this] {
    setMode(kItems, kByCard);
    chooseItem();
  });
  categoryTabs_[0] = addBtnFunc(kCategoryTabs[0], [this] { setMode(kind_, kByGrade); });
  categoryTabs_[1] = addBtnFunc(kCategoryTabs[1], [this] { setMode(kind_, kByCard); });
  ButtonTabEnableTextOn(kindTabs_[0], kindTabs_, "text_on", "text_off");
  ButtonTabEnableTextOn(categoryTabs_[1], categoryTabs_, "text_on", "text_off");
  return true;
}

void GameIllustrateList::Start() {
  list_ = GameTableViewUI::createIn(*this, "list_view");
  list_->setZOrder(kListZOrder);
  list_->setCells<IllustrateCellUI>(IllustrateCellUI::kSize, [this](IllustrateCellUI& cell, int index) {
    // `rows_` can shrink on a change of mode, so an index beyond it leaves the cell alone.
    if (index >= 0 && index < static_cast<int>(rows_.size())) cell.setCellData(*rows_[index], chosenId_, chosenGrade_);
  });
}

void GameIllustrateList::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (visible) {
    setMode(kCharacters, kByCard);
    chooseFirstCharacter();
  } else {
    kind_ = -1;
    category_ = -1;
  }
}

void GameIllustrateList::setMode(int kind, int category) {
  if (kind != kind_ || category != category_) {
    kind_ = kind;
    category_ = category;
    rows_.clear();
    for (const DataCollection& row : gameTables().all<DataCollection>()) {
      if (static_cast<int>(row.cardKind) == kind && row.collectionType == category) rows_.push_back(&row);
    }
    std::ranges::stable_sort(rows_, {}, &DataCollection::id);
    // The mark is dropped before the reload, so the new rows have no chosen card until
    // `setSelectCard` names one.
    chosenId_ = 0;
    chosenGrade_ = 0;
    if (list_) list_->SetTableViewCount(static_cast<int>(rows_.size()), true);
    updateBadges();
    if (list_) list_->ReLoadData();
  }

  // Runs even when the mode is unchanged, because a collection may have been completed since the
  // rows were built.
  const ItemManager& items = *ItemManager::getInstancePtr();
  const auto complete =
      std::ranges::count_if(rows_, [&](const DataCollection* row) { return items.isCheckCollectionComplite(row->id); });
  setText("num_take_max", rows_.size());
  setText("num_take_now", complete);
  if (kind >= kCharacters && kind <= kItems)
    ButtonTabEnableTextOn(kindTabs_[kind - 1], kindTabs_, "text_on", "text_off");
  if (category >= kByGrade && category <= kByCard) {
    ButtonTabEnableTextOn(categoryTabs_[category], categoryTabs_, "text_on", "text_off");
  }
}

void GameIllustrateList::updateBadges() {
  const Pending pending = pendingRewards();
  for (const auto& tabs : {kindTabs_, categoryTabs_}) {
    for (Button* tab : tabs) {
      if (tab) AddAlarmSpine(tab, false);
    }
  }
  // With no kind shown, as while hidden, the badges just cleared stay off.
  if (kind_ != kCharacters && kind_ != kItems) return;
  const int other = kind_ == kCharacters ? kItems : kCharacters;
  const auto& shown = pending[kind_ - 1];
  const auto& others = pending[other - 1];
  // A badge points to a reward elsewhere, so the open category gets none. With characters by card
  // shown, a waiting character reward by grade marks the first category tab, and an equipment
  // reward of either category marks the equipment tab.
  if (category_ == kByCard && shown[kByGrade] && categoryTabs_[0]) AddAlarmSpine(categoryTabs_[0], true);
  if (category_ == kByGrade && shown[kByCard] && categoryTabs_[1]) AddAlarmSpine(categoryTabs_[1], true);
  Button* otherTab = kindTabs_[other - 1];
  if ((others[kByGrade] || others[kByCard]) && otherTab) AddAlarmSpine(otherTab, true);
}

int GameIllustrateList::firstCard() const {
  if (rows_.empty()) return 0;
  // A negative id counts as no card and becomes 0.
  return std::max(rows_.front()->needs.front().cardId, 0);
}

void GameIllustrateList::chooseFirstCharacter() {
  // A saved tab means that `reOpenMode` will restore the card from before the test battle, so the
  // first one must not replace it.
  if (GameStatic::m_nCollactionTapType != -1 || rows_.empty()) return;
  LayerEventMgr::RunLayerEvent(EventId::ShowCollectionChar, firstCard(), kShownGrade, false);
}

void GameIllustrateList::chooseItem() {
  // A rebuild has reset the choice to 0, which leads to the first card; pressing the tab again in
  // the same mode keeps the chosen card, but at `kShownGrade`.
  const int card = chosenId_ != 0 ? static_cast<int>(chosenId_) : firstCard();
  if (card == 0) return;
  LayerEventMgr::RunLayerEvent(EventId::ShowCollectionItem, card, kShownGrade, false);
}

void GameIllustrateList::setSelectCard(DataId dataId, int grade, bool scroll) {
  chosenId_ = dataId;
  chosenGrade_ = grade;
  if (!list_) return;
  if (!scroll) {
    list_->ViewReLoadData();
    return;
  }
  const auto holds = [&](const DataCollection* row) {
    return std::ranges::any_of(row->needs, [&](const sCollectionNeed& need) {
      // The empty marker is tested before the cast, so an unused place cannot match a card.
      return need.cardId != sCollectionNeed::kEmpty && static_cast<DataId>(need.cardId) == dataId;
    });
  };
  const auto found = std::ranges::find_if(rows_, holds);
  list_->GotoLine(found == rows_.end() ? 0 : static_cast<int>(found - rows_.begin()));
}

void GameIllustrateList::refreshList() {
  updateBadges();
  if (list_) list_->ViewReLoadData();
}

void GameIllustrateList::setTableViewOffset(Vec2 offset) {
  if (list_) list_->SetOffset(offset);
}

Vec2 GameIllustrateList::scrollOffset() const {
  return list_ ? list_->GetOffset() : Vec2{};
}
