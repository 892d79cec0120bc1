/*
 * Shows the player's characters or equipment as a table of card rows, and runs sorting, selling
 * and buying room for them. Buttons and events change the tab, state, key or direction, then
 * setManagementType leads to setListDataType, which queries managementCards, keeps the result in
 * cards_ and has the table redraw through fillRow. Focus and sale marks sit on the cards
 * themselves, so the list, the price and the redraws read the same flags. Start creates the table,
 * so it has to run before any rebuild or refresh.
 */
#include "management/list/game_management_list.h"

#include <algorithm>
#include <utility>

#include "common/util/numbers.h"
#include "data/string_table.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "events/payload.h"
#include "lobby/model/guide_manager.h"
#include "management/info/game_management_item_info.h"
#include "management/list/management_add_ui.h"
#include "management/popup/game_management_popup.h"
#include "net/connection/net_user_info.h"
#include "net/requests/items/network_item.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/game_db/data_default.h"
#include "player/item_manager.h"
#include "registry/enums.h"
#include "registry/shader_index.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "ui/framework/messages/game_msg_popup.h"

namespace {

constexpr int kColumns = ManagementAddUI::kColumns;
constexpr int kCharacters = toInt(ManagementTab::Characters);
constexpr int kBrowse = toInt(ManagementListState::Browse);
constexpr int kSell = toInt(ManagementListState::Sell);
// Selling a card brings its grade times this, so grade 5 brings 500.
constexpr int kGoldPerGrade = 100;
/// A tab's badge sits on its upper edge by the right end, clear of the tab's name.
constexpr float kTabBadgeInset = 10;
// Indexed by sort key, so the order here has to follow that of the numbered option buttons.
constexpr std::array<const char*, GameManagementList::kSortKeyCount> kSortCaptions{
    "STRING_MANAGEMENT_SORT_BATTLEPOINT", "STRING_MANAGEMENT_SORT_GRADE", "STRING_MANAGEMENT_SORT_LEVEL",
    "STRING_MANAGEMENT_SORT_RATING"};

GameInventory& inventory() {
  return ItemManager::getInstancePtr()->inventory();
}

// Rounds up, so a partly filled row counts: 9 cards give (9 + 3) / 4 = 3 rows, and none give 0.
int rowsFor(size_t cards) {
  return static_cast<int>((cards + kColumns - 1) / kColumns);
}

// Keys count from 0 but the layout's buttons from 1: key 0 is "button_Sort_1".
std::string sortOption(int key) {
  return fmt::format("button_Sort_{}", key + 1);
}

// Decides both the look of the sell button in setVisible and whether onSell goes ahead, so the two
// agree.
bool isSellOpen() {
  return guideManager().currentGuide() >= guideManager().locks().sell;
}

}  // namespace

bool GameManagementList::init() {
  addCSS("ui/Popup/Lobby_popup/Management/Management_base_right.csb");
  // The position in tabs_ is the tab number: 0 for characters, 1 for equipment.
  tabs_ = {addBtnFunc("button_tap_char", [this] { onTab(0); }), addBtnFunc("button_tap_item", [this] { onTab(1); })};
  addBtnFunc("button_sell", &GameManagementList::onSell);
  addBtnFunc("button_sell_cancel", &GameManagementList::onSellCancel);
  addBtnFunc("button_sell_complete", &GameManagementList::onSellComplite);
  addBtnFunc("button_select", &GameManagementList::onSellSelect);
  addBtnFunc("button_plus", &GameManagementList::PopupInvenExpansion);
  addBtnFunc("button_ViewSortList", &GameManagementList::onViewSortList);
  addBtnFunc("button_sort_array", &GameManagementList::onSortArray);
  for (int key = 0; key < kSortKeyCount; ++key) {
    if (engine::Button* option = addBtnFunc(sortOption(key), [this, key] { onSortOption(key); })) {
      // Higher than the 99 that the table gets in Start.
      option->setZOrder(100);
    }
  }
  ButtonTabEnableTextOn(tabs_[tab_], tabs_, "text_on", "text_off");
  return true;
}

void GameManagementList::UiEvent() {
  onEvent(EventId::SelectManagementTab, &GameManagementList::onTabButton);
  // The id of the card is ignored, because the price is summed anew from all listed cards.
  onEvent(EventId::SaleMarkSet, [this](CardId) { setTextSellPrice(); });
  onEvent(EventId::SaleMarkCleared, [this](CardId) { setTextSellPrice(); });
  onEvent(EventId::CardsSold, &GameManagementList::eventSell);
  onEvent(EventId::InventoryCountChanged, &GameManagementList::setCountUI);
  onEvent(EventId::CardsChanged, &GameManagementList::eventCardsChanged);
  onEvent(EventId::GuideFocusManagementCard, &GameManagementList::eventGuideFocus);
  onEvent(EventId::GuideFocusManagementCardNext, &GameManagementList::eventGuideFocusNext);
  onEvent(EventId::AutoSelectForSale, &GameManagementList::eventSellAutoSelect);
}

void GameManagementList::Start() {
  showDirection();
  table_ = GameTableViewUI::createIn(*this, "list_view");
  table_->setName("management_card_list");
  // The list covers its view, so that what asks where the list is finds its rows and not a point at its corner.
  table_->setContentSize(table_->tableView()->contentSize());
  table_->setZOrder(99);
  // The table asks for its rows by index, and each is drawn from cards_ as it stands at that
  // moment.
  table_->setCells<ManagementAddUI>(ManagementAddUI::kSize,
                                    [this](ManagementAddUI& row, int index) { fillRow(row, index); });
  setListSortCheck(sortKey_);
}

// Hiding ends in onHideEvent and skips the rest; showing sets each tab's badge and the look of the
// sell button afresh, as both may have changed meanwhile.
void GameManagementList::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (!visible) return onHideEvent();
  const ItemManager& items = *ItemManager::getInstancePtr();
  for (const auto& [tab, fresh] :
       {std::pair{tabs_[0], items.isNewCharItem()}, std::pair{tabs_[1], items.isNewEquipItem()}}) {
    if (tab) AddAlarmSpine(tab, {tab->contentSize().width - kTabBadgeInset, tab->contentSize().height}, fresh);
  }
  if (auto* sell = find<engine::Button>("button_sell")) {
    onButtonShader(sell, isSellOpen() ? ShaderIndex::Normal : ShaderIndex::DarkGray);
  }
}

// Clears the new marks of the shown tab alone, so the other tab's cards stay marked as new until
// it is visited.
void GameManagementList::onHideEvent() {
  state_ = kBrowse;
  for (engine::Button* tab : tabs_) RemoveAlarmSpine(tab);
  clearTabNewMarks();
}

// Sets only the state and the controls; the cards are not rebuilt here. The two flags wait for the
// next setListDataType, which uses them once and drops them. The sort key is kept, while the
// direction goes back to descending.
void GameManagementList::setFirstOpen() {
  representFirst_ = freshCount_ = true;
  tab_ = kCharacters;
  state_ = kBrowse;
  ButtonTabEnableTextOn(tabs_[0], tabs_, "text_on", "text_off");
  setListSortCheck(sortKey_);
  descending_ = true;
  showDirection();
}

// Building the list

void GameManagementList::setManagementType(int tab, bool /*unused*/) {
  // Passing -1 counts as a change, so a new sort order starts from the top. Passing the number of
  // the open tab does not, and the list keeps its place.
  bool changed = true;
  if (tab != -1) {
    changed = tab != tab_;
    tab_ = std::clamp(tab, 0, 1);
  }
  setNodeVisible("node_sell", sellMode_);
  setNodeVisible("button_sell", !sellMode_);
  // Opening a tab counts as having seen it, so its badge goes.
  RemoveAlarmSpine(tabs_[tab_]);
  hideSortOptions();
  setListDataType(tab_, changed);
}

// Redraws the cards already in cards_ without a new query. Filtering for selling therefore needs
// setListDataType after the state is set.
void GameManagementList::setListStateType(int state) {
  state_ = state;
  if (state == kBrowse) return refreshTableView(true);
  setCountUI();
  refreshTableView(false);
}

void GameManagementList::setListDataType(int tab, bool fullReload) {
  // The representative leads the list just for the first rebuild after setFirstOpen; otherwise 0
  // leaves the sorted order alone. Its id is passed in represent every time, because the selling
  // filter leaves that card out.
  const ManagementListQuery query{
      .tab = toEnum<ManagementTab>(tab),
      .state = toEnum<ManagementListState>(state_),
      .sortKey = sortKey_,
      .descending = descending_,
      .first = representFirst_ ? userInfo().mainCardId : 0,
      .represent = userInfo().mainCardId,
  };
  representFirst_ = false;
  const CardList cards = managementCards(inventory(), query);
  // Held weakly, so an entry can turn null between rebuilds; the loops over cards_ test each one
  // before use.
  cards_.assign(cards.begin(), cards.end());
  for (GameItem* card : cards) {
    // These flags live on the cards and outlast a rebuild, so they are wiped here. Sale marks stay
    // while selling, so that changing the order does not lose the player's choice.
    card->m_bMaterialSelect = card->m_bMark = false;
    if (state_ != kSell) card->m_bSaleSelect = false;
  }
  // The row count goes in before the reload, so that the table asks for rows that match the new
  // cards_.
  table_->SetTableViewCount(rowsFor(cards_.size()), freshCount_);
  if (fullReload) {
    table_->ReLoadData();
  } else {
    table_->ViewReLoadData();
  }
  freshCount_ = false;
  setCountUI();
}

void GameManagementList::fillRow(ManagementAddUI& row, int index) const {
  // Emptied first, because a row may have shown other cards and the last row may have fewer than
  // four.
  row.clearCards();
  const bool characters = tab_ == kCharacters;
  for (int column = 0; column < kColumns; ++column) {
    // Row 2, column 1 is card 2 * 4 + 1 = 9. With 9 cards listed that is past the end, and the
    // slot stays empty.
    const size_t at = static_cast<size_t>(index) * kColumns + column;
    GameItem* card = at < cards_.size() ? cards_[at].get() : nullptr;
    if (!card) continue;
    if (characters) {
      row.setCharacter(column, card, inventory().isEuipCharSvIndex(card->m_nSvIndex));
    } else {
      row.setEquipment(column, card);
    }
  }
}

void GameManagementList::refreshTableView(bool scroll) {
  if (scroll) {
    // Scrolls to the row of the first focused card: position 9 gives row 9 / 4 = 2. Without a
    // focused card the list goes to row 0.
    const auto focused =
        std::ranges::find_if(cards_, [](const engine::Weak<GameItem>& card) { return card && card->m_bSelect; });
    const int row = focused == cards_.end() ? 0 : static_cast<int>((focused - cards_.begin()) / kColumns);
    table_->SetTableViewCount(rowsFor(cards_.size()));
    table_->GotoLine(row);
    return;
  }
  const int rows = rowsFor(cards_.size());
  // A different number of rows cannot be refilled in place, so the table has to reload.
  if (rows != table_->rowCount()) {
    table_->SetTableViewCount(rows);
    table_->ViewReLoadData();
    return;
  }
  // The rows are refilled where they are: reloading them would end a touch on one of their cards.
  for (int index = 0; index < rows; ++index) {
    // A row that is not made yields null and is passed over; it gets its cards from fillRow when
    // the table makes it.
    if (auto* row = dynamic_cast<ManagementAddUI*>(table_->contentAt(index))) fillRow(*row, index);
  }
}

GameItem* GameManagementList::findListed(CardId id) const {
  const auto found =
      std::ranges::find_if(cards_, [id](const engine::Weak<GameItem>& card) { return card && card->m_nSvIndex == id; });
  return found == cards_.end() ? nullptr : found->get();
}

// Writes the flag on every listed card, which also removes the earlier focus.
// refreshTableView(true) then finds its row by this flag.
void GameManagementList::focusListed(CardId id) {
  for (GameItem* card : cards_) {
    if (card) card->m_bSelect = card->m_nSvIndex == id;
  }
}

engine::Node* GameManagementList::firstCardButton() const {
  const auto* row = dynamic_cast<ManagementAddUI*>(table_->contentAt(0));
  // With no cards the answer is null even if a row exists, since its button would stand for an
  // empty slot.
  if (!row || cards_.empty()) return nullptr;
  return tab_ == kCharacters ? row->characterButton(0) : row->equipmentButton(0);
}

void GameManagementList::setCountUI() {
  const ItemManager& items = *ItemManager::getInstancePtr();
  // Counts the listed cards, so while selling it shows the sellable ones against the whole room.
  setText("num_card_now", static_cast<int>(cards_.size()));
  setText("num_card_max", tab_ == kCharacters ? items.m_nCharInvenMax : items.m_nEquipInvenMax);
}

// Draws on the whole inventory and not on cards_, so the current filter and order have no effect.
// Without a target the result is empty.
CardList GameManagementList::getAutoLevelList(int kind, const GameItem* target) const {
  if (!target) return {};
  return autoMaterialCards(inventory(), kind, *target, userInfo().mainCardId);
}

// Orders

void GameManagementList::onViewSortList() {
  popup_.slotItemDisable();
  sortShown_ = !sortShown_;
  for (int key = 0; key < kSortKeyCount; ++key) setNodeVisible(sortOption(key), sortShown_);
}

void GameManagementList::hideSortOptions() {
  sortShown_ = false;
  for (int key = 0; key < kSortKeyCount; ++key) setNodeVisible(sortOption(key), false);
}

// The key is stored before the rebuild, which reads it for the query. The new marks are cleared
// after it.
void GameManagementList::onSortOption(int key) {
  popup_.slotItemDisable();
  sortKey_ = key;
  setListSortCheck(key);
  hideSortOptions();
  setManagementType(-1, false);
  clearTabNewMarks();
}

void GameManagementList::onSortArray() {
  popup_.slotItemDisable();
  // Flipped before showDirection and the rebuild, as both read it.
  descending_ = !descending_;
  showDirection();
  setManagementType(-1, false);
  clearTabNewMarks();
}

void GameManagementList::showDirection() {
  setNodeVisible("array_up", !descending_);
  setNodeVisible("array_down", descending_);
}

void GameManagementList::setListSortCheck(int key) {
  for (int option = 0; option < kSortKeyCount; ++option) {
    if (engine::Node* button = find<engine::Node>(sortOption(option))) {
      // Looked up inside the option's own button, because every option has a node of this name.
      setNodeVisible("icon_check", option == key, button);
    }
  }
  if (engine::Node* chooser = find<engine::Node>("button_ViewSortList")) {
    // The clamp keeps the caption lookup inside the array: a key of 7 would show the last caption.
    setText("text", localText(kSortCaptions[std::clamp(key, 0, kSortKeyCount - 1)]), chooser);
  }
}

void GameManagementList::clearTabNewMarks() const {
  if (tab_ == kCharacters) {
    inventory().CharItemNewUpdate();
  } else {
    inventory().EquipItemNewUpdate();
  }
}

// Tabs

void GameManagementList::onTab(int tab) {
  state_ = kBrowse;
  ButtonTabEnableTextOn(tabs_[tab], tabs_, "text_on", "text_off");
  if (tab != tab_) onTabButton(tab);
}

void GameManagementList::onTabButton(int tab) {
  // This also answers the SelectManagementTab event, so other numbers are dropped before they can
  // index tabs_.
  if (tab != 0 && tab != 1) return;
  popup_.slotItemDisable();
  sellMode_ = false;
  setNodeVisible("node_sell", false);
  setNodeVisible("button_sell", true);
  // Leaves the enchant popup if it was the last one opened on the layer.
  if (ownerLayer() && ownerLayer()->GetLastHistory() == PopupId::ManagementEnchant) ownerLayer()->BackClinkUI();
  ButtonTabEnableTextOn(tabs_[tab], tabs_, "text_on", "text_off");
  // Set ahead of setManagementType, whose rebuild passes it to the table and clears it.
  freshCount_ = true;
  setManagementType(tab, true);
  inventory().CharItemNewUpdate();
}

// The inventory's room

void GameManagementList::PopupInvenExpansion() {
  popup_.slotItemDisable();
  const ItemManager& items = *ItemManager::getInstancePtr();
  const int capacity = tab_ == kCharacters ? items.m_nCharInvenMax : items.m_nEquipInvenMax;
  // No price for this capacity means there is nothing to buy, and the press does nothing.
  const std::optional<int> price = gameConstants().expansionPrice(capacity);
  if (!price) return;
  // Checked before asking, so the player is not offered a purchase that the gems cannot cover.
  if (items.GetCash(eCashType::Gem) < *price) {
    ownerLayer()->SetMsgPopup(MessageId::NotEnoughGemsToExpand);
    return;
  }
  const MessageId question =
      tab_ == kCharacters ? MessageId::AskExpandCharInventory : MessageId::AskExpandItemInventory;
  // The request goes out only from the popup's callback; until then nothing is bought and the
  // capacity shown stays as it is.
  GameMsgPopup* popup = ownerLayer()->SetMsgPopup(question, simple::mem_ostream::of(*price), [this] {
    NNetworkItem::Inven_Extend_Send(tab_ == kCharacters ? InventoryKind::Characters : InventoryKind::Equipment);
  });
  if (!popup) return;
  popup->SetPrice(*price);
  // From a room of 100 with a step of 5, this reads "100 -> 105".
  popup->SetAddText_2(fmt::format("{} -> {}", capacity, capacity + gameConstants().inventoryOpenSize));
}

// Selling

void GameManagementList::onSell() {
  // The grey look from setVisible does not stop the press, so it is refused here with a message.
  if (!isSellOpen()) {
    ownerLayer()->SetMsgPopup(MessageId::SellingLocked);
    return;
  }
  popup_.slotItemDisable();
  // Both are set before the rebuild: state_ makes the query keep just the sellable cards, and
  // sellMode_ swaps the sell button for the selling controls.
  state_ = kSell;
  sellMode_ = true;
  setManagementType(tab_, false);
  setText("num_sell_gold", "0");
}

void GameManagementList::onSellCancel() {
  // Back to browsing before the rebuild, which then lists all cards again and wipes the sale
  // marks.
  state_ = kBrowse;
  sellMode_ = false;
  setManagementType(tab_, false);
  refreshTableView(true);
  setText("num_sell_gold", "0");
}

// Collects the ids of the marked cards and sends them in the request for the tab's kind. The list
// is not touched here; eventSell rebuilds it when CardsSold arrives. With nothing marked, nothing
// is sent.
void GameManagementList::onSellComplite() {
  std::vector<CardId> marked;
  for (const GameItem* card : cards_) {
    if (card && card->m_bSaleSelect) marked.push_back(card->m_nSvIndex);
  }
  if (marked.empty()) return;
  if (tab_ == kCharacters) {
    NNetworkItem::CharCard_Sell_Send(marked);
  } else {
    NNetworkItem::ItemCard_Sell_Send(marked);
  }
}

void GameManagementList::onSellSelect() {
  if (ownerLayer()) ownerLayer()->GetPopupUI(PopupId::ItemSellSelect, false, false);
}

// Sums only marked cards and skips entries that have gone: marked grades 3 and 5 make 300 + 500 =
// 800.
int64_t GameManagementList::salePrice(std::span<const engine::Weak<GameItem>> cards) {
  int64_t total = 0;
  for (const GameItem* card : cards) {
    if (card && card->m_bSaleSelect) total += static_cast<int64_t>(card->m_nGrade) * kGoldPerGrade;
  }
  return total;
}

void GameManagementList::setTextSellPrice() {
  setText("num_sell_gold", commify(salePrice(cards_)));
}

void GameManagementList::eventSellAutoSelect(bool n, bool r, bool sr, bool ssr, bool g1, bool g2, bool g3, bool g4,
                                             bool g5, bool g6) {
  const std::array rarities{n, r, sr, ssr};
  const std::array grades{g1, g2, g3, g4, g5, g6};
  for (GameItem* card : cards_) {
    if (!card) continue;
    const int rarity = card->m_pData->rarity;
    const int grade = card->m_nGrade;
    // Rarity counts from 0 and grade from 1, hence the shifted index. Values outside the filters
    // count as switched off.
    const bool rarityOn = rarity >= 0 && rarity < std::ssize(rarities) && rarities[rarity];
    const bool gradeOn = grade >= 1 && grade <= std::ssize(grades) && grades[grade - 1];
    // Replaces marks made by hand, too. A card needs both its rarity and its grade switched on, so
    // with no grade chosen nothing is marked.
    card->m_bSaleSelect = rarityOn && gradeOn;
  }
  // The flags were written directly on the cards, so the price is brought up to date here.
  setTextSellPrice();
  refreshTableView(false);
}

// Selling goes on afterwards: the state is left alone, so the rebuild lists the remaining sellable
// cards and keeps its place. The price starts again at 0.
void GameManagementList::eventSell() {
  setManagementType(tab_, false);
  popup_.setInfoMainChar();
  popup_.slotItemDisable();
  popup_.showItemInfoShow(false, false, 0);
  setText("num_sell_gold", "0");
}

// The rebuild leaves the focus flags alone, so the refresh after it can scroll back to the focused
// card.
void GameManagementList::eventCardsChanged() {
  setListDataType(tab_, false);
  refreshTableView(true);
}

// The guide's finger

void GameManagementList::eventGuideFocus(int /*unused*/) {
  // Characters are pointed at straight away. Equipment is first turned to ascending order and
  // rebuilt, so the first card is the lowest by the current key.
  if (tab_ == kCharacters) return eventGuideFocusNext();
  descending_ = false;
  showDirection();
  setManagementType(tab_, false);
  LayerEventMgr::RunLayerEvent(Delivery::Wait, EventId::GuideFocusManagementCardNext);
}

// Points the guide at the first card. If there is none, the guide is told of the error and sent to
// its next step, so it does not wait for a press that cannot come.
void GameManagementList::eventGuideFocusNext() {
  if (engine::Node* button = firstCardButton()) {
    ownerLayer()->AttachGuideEffect(button);
    return;
  }
  guideManager().setErrorProcess();
  LayerEventMgr::RunLayerEvent(Delivery::Wait, EventId::GuideRunNextStep);
}
