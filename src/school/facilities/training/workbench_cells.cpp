#include "school/facilities/training/workbench_cells.h"

#include "player/cards/game_item.h"

bool NpcMerinCharCell::init() {
  return GameCardBtn::init();
}

void NpcMerinCharCell::SetItem(engine::Object* item) {
  auto* card = dynamic_cast<GameItem*>(item);
  const bool shown = take(card);
  showMarks();
  if (!shown) return;
  showCharacter(*row(), card->m_nGrade, card->GetLevel());
  SetLock(card->m_bLock);
  NewShow(card->m_bNew);
  SetCardState(card->m_nState);
  SetReinforce(card->m_nReinforce);
  setSwallowTouches(false);
}

void NpcMerinCharCell::onButtonEnd(engine::Widget*) {
  if (card() && !isTapDropped()) raiseWithCard({EventId::TrainingCardTapped});
}

bool NpcTamBorundCharCell::init() {
  return GameItemBtn::init();
}

void NpcTamBorundCharCell::SetItem(engine::Object* item) {
  auto* card = dynamic_cast<GameItem*>(item);
  setCard(card);
  if (!card) return;
  SetLock(card->m_bLock);
  SetNew(card->m_bNew);
  SetEquip(card->m_nEquipSvIndex != 0);
  ButtonEnable(true);
  setSwallowTouches(false);
}

void NpcTamBorundCharCell::onButtonEnd(engine::Widget*) {
  if (card() && !isTapDropped()) raiseWithCard({EventId::PracticeItemTapped});
}
