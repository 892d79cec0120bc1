/*
 * Lays a character card inside the button of an empty slot and picks the event of a tap by what
 * that card holds. `Start` makes the inner card, so `SetCharItem` does nothing before it.
 */
#include "cards/widgets/full/game_slot_empty_btn.h"

#include "cards/widgets/full/char_select_cards.h"
#include "events/layer_event_mgr.h"
#include "player/cards/game_item.h"

bool GameSlotEmptyBtn::init() {
  addCSS("ui/CharacterList/button_deck_empty.csb");
  addBtnFunc("button_deck_empty_front", &GameSlotEmptyBtn::onSelect);
  return true;
}

void GameSlotEmptyBtn::Start() {
  // The test keeps a second `Start` from adding another card.
  if (!inner_) inner_ = addUI<GameCharEquipCardBtnUI>();
}

void GameSlotEmptyBtn::SetCharItem(GameItem* card) {
  if (inner_) inner_->SetCharItem(card);
}

void GameSlotEmptyBtn::setOwnerKeys(uint32_t first, uint32_t second) {
  firstKey_ = first;
  secondKey_ = second;
}

// Without an inner card the slot counts as empty. A card that is held but not chosen raises
// nothing here.
void GameSlotEmptyBtn::onSelect() {
  const GameItem* card = inner_ ? inner_->card() : nullptr;
  if (!card) {
    LayerEventMgr::RunLayerEvent(EventId::EmptySlotTapped, firstKey_, secondKey_);
  } else if (card->m_bSelect) {
    LayerEventMgr::RunLayerEvent(EventId::ChosenSlotTapped, firstKey_, secondKey_, card->m_nIndex);
  }
}
