/*
 * Turns the ordered cards of DeckCardOrder into table rows of four and passes the three buttons on
 * to the popup. setListType takes a new set of cards and reloads the table, while refreshTableView
 * only refills existing rows after a change of team or choice. Which cards are dimmed is read from
 * the popup's slots at each fill, so the popup must have its deck half before rows are filled.
 */
#include "arena/deck/game_arena_deck_list.h"

#include "arena/deck/arena_deck_setting_add_ui.h"
#include "arena/deck/game_arena_deck_info.h"
#include "arena/deck/game_arena_deck_popup.h"
#include "common/static_tables.h"
#include "engine/widgets/button.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "ui/framework/lists/game_table_view_ui.h"

namespace {

constexpr int kColumns = ArenaDeckSettingAddUI::kColumns;
constexpr int kMenuZOrder = 100;

const GameInventory& inventory() {
  return ItemManager::getInstancePtr()->inventory();
}

}  // namespace

bool GameArenaDeckList::init() {
  addCSS("ui/Arena/Arena_decksetup_right.csb");
  // Each change that the order reports rebuilds the list through setListType.
  order_.bind(*this, [this] { setListType(); });
  // Both loops over these names skip the first of each array; closeMenus must skip it too, as its
  // check belongs to the first entry after it.
  for (const auto& names : {std::span{kDeckAttributeTabs}.subspan(1), std::span{kDeckSortButtons}.subspan(1)}) {
    for (const std::string_view name : names) {
      if (engine::Node* entry = get(name)) entry->setZOrder(kMenuZOrder);
    }
  }
  addBtnFunc("button_auto_select", [this] { popup_.setSlotAutoSelect(); });
  addBtnFunc("button_cancel", [this] { popup_.initSlot(); });
  addBtnFunc("button_ok", [this] { popup_.deckSettingComplite(); });
  return true;
}

void GameArenaDeckList::Start() {
  order_.showDirection();
  table_ = GameTableViewUI::createIn(*this, "list_view_char");
  table_->setName("arena_card_list");
  table_->setCells<ArenaDeckSettingAddUI>(ArenaDeckSettingAddUI::kSize,
                                          [this](ArenaDeckSettingAddUI& row, int index) { fillRow(row, index); });
}

void GameArenaDeckList::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (!visible) return;
  // Each showing starts with closed menus and a fresh list and count, since the player's cards may
  // have changed while this was hidden.
  closeMenus();
  setListType();
  setCardCount();
}

/// The chosen filter, key and order stay, though the first entry of each menu carries the check.
void GameArenaDeckList::closeMenus() {
  order_.closeMenus();
  for (const auto& names : {std::span{kDeckAttributeTabs}.subspan(1), std::span{kDeckSortButtons}.subspan(1)}) {
    for (size_t entry = 0; entry < names.size(); ++entry) {
      setNodeVisible("icon_check", entry == 0, get(names[entry]));
    }
  }
}

void GameArenaDeckList::setCardCount() {
  setText("num_char_now", inventory().characters().size());
  setText("num_char_max", ItemManager::getInstancePtr()->m_nCharInvenMax);
}

void GameArenaDeckList::setListType() {
  const CardList cards = order_.cards();
  // The marks sit on the shared GameItem objects, not on the widgets, so marks left from elsewhere
  // would show up here.
  for (GameItem* card : cards) card->m_bSelect = card->m_bMaterialSelect = card->m_bSaleSelect = false;
  cards_.assign(cards.begin(), cards.end());
  // Start makes the table, so an earlier call only stores the cards.
  if (!table_) return;
  // Rounds up, so a partly filled last row counts: 9 cards give 12 / 4 = 3 rows, 8 give 11 / 4 =
  // 2, and none give 0.
  table_->SetTableViewCount((static_cast<int>(cards_.size()) + kColumns - 1) / kColumns);
  table_->ReLoadData();
}

void GameArenaDeckList::fillRow(ArenaDeckSettingAddUI& row, int index) const {
  for (int column = 0; column < kColumns; ++column) {
    // Row 2, column 1 is place 9. Places past the end pass null, which empties the column instead
    // of leaving an old card there.
    const int place = index * kColumns + column;
    GameItem* card = place < std::ssize(cards_) ? cards_[place].get() : nullptr;
    row.AddCharCard(card, column, card && popup_.slots().isInUISlot(card->m_nSvIndex));
  }
}

// Refilling the rows where they are keeps a touch on one of their cards alive, which a reload would end.
void GameArenaDeckList::refreshTableView() {
  if (!table_) return;
  for (int index = 0; index < table_->rowCount(); ++index) {
    // A row without content, or with content of another type, casts to null and is skipped.
    if (auto* row = dynamic_cast<ArenaDeckSettingAddUI*>(table_->contentAt(index))) fillRow(*row, index);
  }
}

void GameArenaDeckList::markSelected(CardId chosen) {
  for (GameItem* card : cards_) {
    // All cards are visited, so the previous mark goes as the new one is set. An id of 0 matches
    // no card, which is how setSelectInit clears them.
    if (card) card->m_bSelect = chosen != 0 && card->m_nSvIndex == chosen;
  }
  refreshTableView();
}
