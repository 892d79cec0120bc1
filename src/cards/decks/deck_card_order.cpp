/*
 * Joins an attribute menu, a sort key menu and a direction button into one ordered card list. Each
 * control stores its choice before it runs the callback, so the owner can call cards() from there
 * and get the new order.
 */
#include "cards/decks/deck_card_order.h"

#include "common/static_tables.h"
#include "player/cards/card_sort.h"
#include "player/cards/game_inventory.h"
#include "player/item_manager.h"
#include "registry/enums.h"
#include "ui/framework/base/game_ui.h"

namespace {

constexpr int kEveryAttribute = 0;

}  // namespace

// The button's callback keeps `this`, so the object must stay where it is once bound.
void DeckCardOrder::bind(CGameUI& list, const std::function<void()>& changed) {
  list_ = &list;
  filter_.bind(list, kDeckAttributeTabs, [changed](int) { changed(); });
  sortKey_.bind(list, kDeckSortButtons, [changed](int) { changed(); });
  filter_.exclude(sortKey_);
  list.addBtnFunc("button_sort_array", [this, changed] {
    descending_ = !descending_;
    showDirection();
    changed();
  });
}

CardList DeckCardOrder::cards() const {
  const GameInventory& inventory = ItemManager::getInstancePtr()->inventory();
  // Choice 0 stands for no filter, so the menu runs one ahead of the enum: choice 3 asks for the
  // attribute of index 2.
  CardList cards = filter() == kEveryAttribute ? inventory.GetCharActiveList()
                                               : inventory.GetCharActiveAttributeList(toEnum<Attribute>(filter() - 1));
  GameInventory::SortItemList(cards, Char_CardSlot_Sort::byKey(sortKey(), descending_));
  return cards;
}

void DeckCardOrder::showDirection() const {
  list_->setNodeVisible("array_up", !descending_);
  list_->setNodeVisible("array_down", descending_);
}

void DeckCardOrder::closeMenus() {
  filter_.setOpen(false);
  sortKey_.setOpen(false);
}
