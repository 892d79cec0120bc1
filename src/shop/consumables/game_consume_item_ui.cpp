/*
 * Runs the inventory popup, with one main tab for held consumables and one for the shop, each
 * filtered by kind. Tab taps, events and reopening all lead to SelectTab, which settles the tab
 * and kind, then has TableViewLoad fill held_ or sold_ and refresh the table. The table's cell
 * callback reads those two lists, so they must be filled before a refresh. The table exists only
 * from Start on, and code that may run earlier checks for it.
 */
#include "shop/consumables/game_consume_item_ui.h"

#include <algorithm>

#include "common/node_search.h"
#include "data/normal_data_mgr.h"
#include "data/records/supplies.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "shop/consumables/game_consume_list.h"
#include "ui/framework/lists/game_table_view_ui.h"

using namespace engine;

namespace {

constexpr Vec2 kListPlace{-595.52f, -317.0f};
constexpr Size kListSize{1000, 452};
constexpr Size kRowSize{992, 140};

constexpr std::array<const char*, 2> kMainTabs{"button_tap_inven", "button_tap_shop"};
/// In the order of the kinds, from "all" (-1).
constexpr std::array<const char*, 6> kKindTabs{"button_all", "button_battle", "button_resource",
                                               "button_acc", "button_etc",    "button_food"};

std::vector<const DataConsumeItem*> soldRows(int kind) {
  std::vector<const DataConsumeItem*> rows;
  for (const DataConsumeItem& row : gameTables().all<DataConsumeItem>()) {
    const int category = static_cast<int>(row.consumeCategory);
    // A price of -1 marks a row that is not sold. Food is left out for every kind, "all" included.
    if (row.consumePrice == -1 || category == GameConsumeItemUI::kFood) continue;
    if (kind != GameConsumeItemUI::kAllKinds && category != kind) continue;
    rows.push_back(&row);
  }
  std::ranges::stable_sort(rows, {}, &DataConsumeItem::id);
  return rows;
}

}  // namespace

// An even number gives its half plus 2, an odd one its half rounded up: 4 consumables make 4 rows,
// 5 make 3. TableViewLoad does not ask for 0, which would give 2.
int GameConsumeItemUI::rowCount(int consumables) {
  return consumables / 2 + 2 - consumables % 2;
}

bool GameConsumeItemUI::init() {
  if (!BasePopup::init()) return false;
  addCSS("ui/Popup/Lobby_popup/Inventory/Inventory_base.csb", SCREEN_RANGE::Center);
  notice_ = get("notice");
  setNodeVisible("listview", false);
  for (size_t index = 0; index < kMainTabs.size(); ++index) {
    mainTabs_[index] = addBtnFunc(kMainTabs[index], &GameConsumeItemUI::onMainTab);
  }
  for (size_t index = 0; index < kKindTabs.size(); ++index) {
    kindTabs_[index] = addBtnFunc(kKindTabs[index], &GameConsumeItemUI::onKindTab);
  }
  foodCover_ = get("food_blacklayer");
  markTabs();
  return true;
}

void GameConsumeItemUI::UiEvent() {
  // A change in the bag keeps the chosen tab and kind and refreshes the list without a full
  // reload.
  onEvent(EventId::ConsumablesChanged, [this] { SelectTab(mainTab_, kind_, false); });
  onEvent(EventId::SelectConsumeTab, &GameConsumeItemUI::onTabsChosen);
}

void GameConsumeItemUI::Start() {
  list_ = addUI<GameTableViewUI>();
  list_->CreateTableView(kListSize);
  list_->setPosition(kListPlace);
  list_->setCells<GameConsumeList>(kRowSize, [this](GameConsumeList& row, int index) {
    // The row is cleared first, since slots past the end of the list are not filled below and
    // would keep their old cards.
    row.AllRemoveConsume();
    for (int slot = 0; slot < GameConsumeList::kCards; ++slot) {
      // Entries run across the rows: slot 1 of row 3 is entry 3 * kCards + 1.
      const size_t entry = static_cast<size_t>(index) * GameConsumeList::kCards + slot;
      if (mainTab_ == kShop && entry < sold_.size()) row.SetDataConsume(slot, sold_[entry]);
      if (mainTab_ == kHeld && entry < held_.size() && held_[entry]) row.SetConsumeItem(slot, held_[entry].get());
    }
  });
  kind_ = kAllKinds;
  SelectTab(mainTab_, kind_, true);
}

void GameConsumeItemUI::setVisible(bool visible) {
  BasePopup::setVisible(visible);
  if (!visible) {
    // Hiding resets both choices, so the next opening starts at the held consumables of all kinds.
    mainTab_ = kHeld;
    kind_ = kAllKinds;
    return;
  }
  markTabs();
  if (list_) SelectTab(mainTab_, kind_, true);
}

void GameConsumeItemUI::markTabs() {
  ButtonTabEnable(mainTabs_.at(mainTab_), mainTabs_);
  // Kinds start at -1 for "all", so kind -1 is button 0 and kind 2 is button 3.
  ButtonTabEnable(kindTabs_.at(kind_ + 1), kindTabs_);
}

// Tabs

void GameConsumeItemUI::onTabsChosen(int mainTab, int kind) {
  // Values from the event are checked here because markTabs uses them as indexes, and at would
  // throw on a bad one.
  if (mainTab < kHeld || mainTab > kShop || kind < kAllKinds || kind > kFood) return;
  mainTab_ = mainTab;
  kind_ = kind;
  markTabs();
  SelectTab(mainTab, kind, true);
}

void GameConsumeItemUI::onMainTab(Widget* sender, TouchPhase phase) {
  // The buttons are marked in every touch phase, but the list changes only when the touch ends.
  const int chosen = ButtonTabEnable(sender, mainTabs_);
  if (phase != TouchPhase::Ended || chosen < 0) return;
  SelectTab(chosen, kind_, true);
}

void GameConsumeItemUI::onKindTab(Widget* sender, TouchPhase phase) {
  const int chosen = ButtonTabEnable(sender, kindTabs_);
  if (phase != TouchPhase::Ended || chosen < 0) return;
  SelectTab(mainTab_, chosen - 1, true);
}

void GameConsumeItemUI::SelectTab(int mainTab, int kind, bool reload) {
  mainTab_ = mainTab;
  kind_ = kind;
  // The food button is the last entry of kKindTabs, so back finds it; a new kind added after it
  // would break this.
  Button* food = kindTabs_.back();
  if (mainTab_ == kShop) {
    // The shop lists no food, so coming from the food kind falls back to "all", and the food
    // button is covered and disabled until the held tab returns.
    if (kind_ == kFood) {
      ButtonTabEnable(kindTabs_.front(), kindTabs_);
      kind_ = kAllKinds;
    }
    setShown(foodCover_, true);
    if (food) food->setEnabled(false);
  } else {
    setShown(foodCover_, false);
    if (food && !food->isEnabled()) food->setEnabled(true);
  }
  TableViewLoad(reload);
  SetTitleText(kind_);
}

void GameConsumeItemUI::TableViewLoad(bool reload) {
  if (!list_) return;
  // Both lists are emptied, so only the one for the current tab holds entries.
  held_.clear();
  sold_.clear();
  size_t count = 0;
  if (mainTab_ == kShop) {
    sold_ = soldRows(kind_);
    count = sold_.size();
  } else {
    const auto held = ItemManager::getInstancePtr()->consumeBag().GetConsumeList(ConsumeCategory{kind_});
    held_.assign(held.begin(), held.end());
    count = held_.size();
  }
  setShown(notice_, count == 0);
  // The new count is set before the refresh, so the table does not ask for rows of the old list.
  list_->SetTableViewCount(count == 0 ? 0 : rowCount(static_cast<int>(count)), !reload);
  reload ? list_->ReLoadData() : list_->ViewReLoadData();
}

void GameConsumeItemUI::SetTitleText(int kind) {
  auto* title = get<Text>("text_tap_title");
  if (!title) return;
  if (kind < kAllKinds) return title->setText("");
  // The title repeats the label of the chosen kind's button, and stays empty if that button has no
  // text node.
  auto* label = dynamic_cast<Text*>(getChildByName_Tarvo("text", kindTabs_.at(kind + 1)));
  title->setText(label ? label->text() : "");
}
