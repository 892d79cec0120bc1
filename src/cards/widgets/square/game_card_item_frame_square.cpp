/*
 * Draws an equipment slot with its card, its padlock and the condition that opens it, and raises
 * the events of its tap kind. `init` hides both the open and the closed node, so `SetLock` has to
 * choose one. `setGameItem` hides the level each time, so `ShowLvGrade` comes after it.
 */
#include "cards/widgets/square/game_card_item_frame_square.h"

#include <fmt/format.h>

#include "data/string_table.h"
#include "player/cards/game_item.h"

bool GameCardItemFrameSquare::init() {
  loadLayout("ui/Public/Card/Item_deck_frame_square.csb", Binding::Hooked);
  setNodeVisible("node_open", false);
  setNodeVisible("node_close", false);
  return true;
}

void GameCardItemFrameSquare::setGameItem(GameItem* card) {
  if (!take(card)) return;
  showPortrait(*row());
  SetGrade(card->m_nGrade);
  SetLevel(card->GetLevel());
  showPart(parts().levelBadge, false);
  SetReinforce(card->m_nReinforce);
  SetChoice(false);
}

void GameCardItemFrameSquare::SetLock(bool open) {
  setNodeVisible("node_open", open);
  setNodeVisible("node_close", !open);
}

void GameCardItemFrameSquare::SetOpenCondition(int slot) {
  // Slot 2 looks up `STRING_ITEM_SLOT_OPENCONDITION_2`. Any other index clears the text, so a
  // reused square does not keep an old condition.
  const bool hasCondition = slot > 0 && ItemBase::isEquipSlot(slot);
  setText("text_open_condition", hasCondition ? localText(fmt::format("STRING_ITEM_SLOT_OPENCONDITION_{}", slot)) : "");
}

void GameCardItemFrameSquare::ShowLvGrade(bool shown) {
  showPart(parts().levelBadge, shown);
  if (shown) {
    // The grade is read from the card again, so nothing has to be remembered while the stars are
    // hidden; without a card it is 0.
    SetGrade(card() ? card()->m_nGrade : 0);
  } else {
    parts().stars.hide();
  }
}

void GameCardItemFrameSquare::onButtonEnd(engine::Widget*) {
  switch (tapKind_) {
    case TapKind::Material: return raiseWithCard({EventId::MaterialSlotTapped, EventId::DeckSquareTapped});
    case TapKind::Show: return raiseWithCard({EventId::EquipSlotShowTapped});
    case TapKind::Change: return raiseWithCard({EventId::EquipSlotChangeTapped});
    case TapKind::None: return;
  }
}
