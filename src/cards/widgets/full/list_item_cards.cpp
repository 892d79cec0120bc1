/*
 * Equipment cards for lists, which share one way of being filled and differ mainly in the events
 * of a tap and in what cancels it.
 */
#include "cards/widgets/full/list_item_cards.h"

#include "events/layer_event_mgr.h"
#include "player/cards/game_item.h"

bool ListItemBtn::init() {
  if (!GameItemBtn::init()) return false;
  // Has to follow the base `init`, which turns the button off.
  ButtonEnable(true);
  return true;
}

void ListItemBtn::setCard(GameItem* card) {
  GameItemBtn::setCard(card);
  showMarks();
  // For null the base returns early but control still comes back here, so the card is tested
  // again.
  if (card) SetCardState(card->m_nState);
}

void ListItemBtn::SetUseActive(bool shown) {
  showPart(parts().levelBadge, shown);
}

void ListItemBtn::onButtonEnd(engine::Widget*) {
  // A drag cancels the tap only while the guard is on.
  if (!(hasDragGuard() && wasDragged())) raiseWithCard({EventId::ManagementItemTapped});
}

void GameManagementItemCard::onButtonEnd(engine::Widget*) {
  if (!isTapDropped()) raiseWithCard({EventId::ManagementItemTapped});
}

void GameManagementInchantItemCard::onButtonEnd(engine::Widget*) {
  if (!isTapDropped()) raiseWithCard({EventId::EnchantItemTapped});
}

void GameInchantSlotItemCard::onButtonEnd(engine::Widget*) {
  // A slot that is not selectable still shows its card but raises neither event.
  if (selectable_ && !isTapDropped()) raiseWithCard({EventId::MaterialSlotTapped, EventId::EnchantMaterialRemoved});
}

void GameEquipAddMaterialUI::SetListView() {
  setPosition(fitContentSize().center());
}

void GameEquipAddMaterialUI::onButtonEnd(engine::Widget*) {
  if (card()) LayerEventMgr::RunLayerEvent(EventId::EquipMaterialTapped, card()->m_nIndex);
}
