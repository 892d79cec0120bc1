/*
 * Turns the inventory into the filtered, sorted grid of material cards and rebuilds it whenever
 * the target, card type, order or sort kind changes. A list event stores the target, type and
 * state first and then rebuilds through setListDataType, which reads all three. That rebuild fills
 * shown_, and the table view later calls back into fillRow to turn a row index into four cards of
 * shown_. A mere redraw goes through refreshTableView and leaves shown_ as it is.
 */
#include "management/enchant/game_management_inchant_list.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "data/string_table.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "management/enchant/management_inchant_add_ui.h"
#include "management/enchant/model/enchant_rules.h"
#include "management/popup/game_management_popup.h"
#include "net/connection/net_user_info.h"
#include "player/cards/card_sort.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lists/game_table_view_ui.h"

using namespace engine;

namespace {

// Indexed by sortKind_, which is one less than the number in the button's name: button_Sort_1
// stands for index 0, the battle point order.
constexpr std::array<std::string_view, GameManagementInchantList::kSortKinds> kSortNames{
    "STRING_MANAGEMENT_SORT_BATTLEPOINT", "STRING_MANAGEMENT_SORT_GRADE", "STRING_MANAGEMENT_SORT_LEVEL",
    "STRING_MANAGEMENT_SORT_RATING"};
constexpr Vec2 kListPosition{-25, -323};
constexpr int kListZOrder = 99;

GameInventory& inventory() {
  return ItemManager::getInstancePtr()->inventory();
}

}  // namespace

bool GameManagementInchantList::init() {
  addCSS("ui/Popup/Lobby_popup/Management/Management_inchant_right.csb");
  notice_ = get("notice");
  Node* sortOpener = addBtnFunc("button_ViewSortList", &GameManagementInchantList::onSortOpen);
  sortName_ = get<Text>("text", sortOpener);
  Node* order = addBtnFunc("button_sort_array", &GameManagementInchantList::onSortChange);
  arrayUp_ = get("array_up", order);
  arrayDown_ = get("array_down", order);
  for (int kind = 0; kind < kSortKinds; ++kind) {
    sortButtons_[kind] = addBtnFunc(fmt::format("button_Sort_{}", kind + 1), &GameManagementInchantList::onSort);
    // One above kListZOrder, so that the opened sort buttons are drawn over the table when both
    // hang under the same root.
    if (sortButtons_[kind]) sortButtons_[kind]->setZOrder(100);
  }
  return true;
}

void GameManagementInchantList::UiEvent() {
  onEvent(EventId::ListLevelUpMaterials, &GameManagementInchantList::eventLevelUpSelect);
  onEvent(EventId::ListEnchantMaterials, &GameManagementInchantList::eventInchantSelect);
  onEvent(EventId::GuideFocusMaterial, &GameManagementInchantList::eventMaterialFocusing);
}

void GameManagementInchantList::Start() {
  // The layout's list_view only lends its size; the table itself goes to kListPosition.
  Node* placeholder = get("list_view");
  const Ref<GameTableViewUI> list = CreateUI<GameTableViewUI>(ownerLayer());
  static_cast<CGameUI&>(*list).Start();
  list->setPosition(kListPosition);
  Node* root = children().empty() ? static_cast<Node*>(this) : children().front().get();
  // The parent keeps the table alive once the local Ref is gone; list_ is a plain pointer and
  // relies on that.
  root->addChild(list, kListZOrder);
  list_ = list;
  list_->setCells<ManagementInchantAddUI>(ManagementInchantAddUI::kSize,
                                          [this](ManagementInchantAddUI& row, int index) { fillRow(row, index); });
  list_->CreateTableView(placeholder ? placeholder->contentSize() : Size{});
  if (sortName_) sortName_->setText(localText(kSortNames[sortKind_]));
  showSortButtons(false);
  showOrder();
}

void GameManagementInchantList::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (!visible) return;
  // Only the flag and the arrows change here. The cards take up the ascending order at the next
  // setListDataType.
  descending_ = false;
  showOrder();
}

void GameManagementInchantList::setListStateType(int state) {
  ManagementMaterialList::setListStateType(state);
  listState_ = state;
}

// Filters with the target and list state as they stand, so a new state has to be set before this
// call. The enchant panel also calls it after a result, to drop the used cards.
void GameManagementInchantList::setManagementType(int type) {
  ManagementMaterialList::setManagementType(type);
  dataType_ = type;
  showSortButtons(false);
  setListDataType(type);
}

// Every rebuild ends here. The steps are: take the inventory's cards of the type, sort them, keep
// those that the enchant rules allow for target_ and listState_, then give the table its new row
// count before it reloads.
void GameManagementInchantList::setListDataType(int type) {
  shown_.clear();
  cards_.clear();
  CardList cards = type == 0 ? inventory().characters() : inventory().equipment();
  GameInventory::SortItemList(cards, Char_CardSlot_Sort::byKey(sortKind_, descending_), false);
  const CardId representative = userInfo().mainCardId;
  const auto state = static_cast<enchant::ListState>(listState_);
  for (GameItem* card : cards) {
    if (!enchant::isListedMaterial(*card, state, target_, representative, inventory())) continue;
    card->m_bSaleSelect = false;
    card->m_bMaterialSelect = false;
    card->m_bMark = false;
    shown_.push_back(card);
    cards_.emplace_back(card);
  }
  // Rounds up, so a partly filled last row still counts: 9 cards give (9 + 3) / 4 = 3 rows, and no
  // cards give 0, which shows the notice.
  const int rows = (static_cast<int>(shown_.size()) + kColumns - 1) / kColumns;
  if (list_) {
    list_->SetTableViewCount(rows);
    list_->ReLoadData();
  }
  if (notice_) notice_->setVisible(rows == 0);
}

void GameManagementInchantList::refreshTableView() {
  if (!list_) return;
  // The offset is read before the reload and put back after it, so marking a card does not move
  // the list under the player's finger.
  const Vec2 offset = list_->GetOffset();
  list_->ReLoadData();
  list_->SetOffset(offset);
}

void GameManagementInchantList::fillRow(CGameUI& cell, int index) {
  auto& row = static_cast<ManagementInchantAddUI&>(cell);
  for (int column = 0; column < kColumns; ++column) {
    // Row 2 covers cards 8 to 11. With 9 cards only column 0 gets one, and the other columns are
    // passed null.
    const size_t at = static_cast<size_t>(index) * kColumns + column;
    row.setCard(column, at < shown_.size() ? shown_[at] : nullptr, dataType_);
  }
}

// Sorting

void GameManagementInchantList::showSortButtons(bool shown) {
  sortOpen_ = shown;
  for (Button* button : sortButtons_) {
    if (button) button->setVisible(shown);
  }
  // The check follows sortKind_ even while the buttons are hidden, so onSort has to store the new
  // kind before it calls this.
  for (int kind = 0; kind < kSortKinds; ++kind) {
    if (sortButtons_[kind]) setNodeVisible("icon_check", kind == sortKind_, sortButtons_[kind]);
  }
}

void GameManagementInchantList::showOrder() {
  if (arrayDown_) arrayDown_->setVisible(descending_);
  if (arrayUp_) arrayUp_->setVisible(!descending_);
}

// Does nothing unless the direct parent is the management popup. The sort handlers call it before
// they touch the list.
void GameManagementInchantList::dropSlotHighlight() {
  if (auto* popup = dynamic_cast<GameManagementPopup*>(parent())) popup->slotItemDisable();
}

void GameManagementInchantList::onSortOpen() {
  dropSlotHighlight();
  showSortButtons(!sortOpen_);
}

void GameManagementInchantList::onSortChange() {
  dropSlotHighlight();
  descending_ = !descending_;
  showOrder();
  showSortButtons(false);
  setListDataType(dataType_);
}

void GameManagementInchantList::onSort(Widget* sender) {
  dropSlotHighlight();
  const std::string& name = sender->name();
  // The kind comes from the last character of the name: button_Sort_3 gives '3' - '1' = 2. An
  // empty name counts as kind 0, and a result outside the four kinds is ignored.
  const int kind = name.empty() ? 0 : name.back() - '1';
  if (kind < 0 || kind >= kSortKinds) return;
  sortKind_ = kind;
  if (sortName_) sortName_->setText(localText(kSortNames[kind]));
  showSortButtons(false);
  setListDataType(dataType_);
}

// Events

void GameManagementInchantList::eventLevelUpSelect(CardId target, int type) {
  selectFor(target, type, static_cast<int>(enchant::ListState::LevelUp));
}

void GameManagementInchantList::eventInchantSelect(CardId target, int type) {
  selectFor(target, type, static_cast<int>(enchant::ListState::Enchant));
}

void GameManagementInchantList::selectFor(CardId target, int type, int state) {
  target_ = target;
  // Calls the base version on purpose: this class's own override would rebuild at once, with the
  // old list state. The single rebuild comes at the end, when target, state and type are all in
  // place.
  ManagementMaterialList::setManagementType(type);
  setListStateType(state);
  dataType_ = type;
  showSortButtons(false);
  setListDataType(type);
}

void GameManagementInchantList::eventMaterialFocusing(int /*unused*/) {
  // The guide effect goes on the first column of the first row; without such a row nothing is
  // attached.
  auto* row = list_ ? dynamic_cast<ManagementInchantAddUI*>(list_->contentAt(0)) : nullptr;
  Node* target = row ? row->guideTarget(0, dataType_) : nullptr;
  if (target && ownerLayer()) ownerLayer()->AttachGuideEffect(target, false, false);
}
