/*
 * Fills the character cards of the lists and decides what a tap on each kind raises. The base
 * `onButtonEnd` checks for a card and for a drag, then calls `onCardTapped`, which most kinds
 * override to choose their events. The infirmary card replaces `onButtonEnd` itself, so the drag
 * guard does not apply to it.
 */
#include "cards/widgets/full/char_select_cards.h"

#include "cards/widgets/base/card_roles.h"
#include "player/cards/game_item.h"
#include "ui/framework/layer/base_layer.h"

void GameCharSelectCardBtnUI::SetCharItem(GameItem* card) {
  const bool shown = take(card);
  // Runs before the return, so that a reused cell given null drops the marks of its last card.
  showMarks();
  if (!shown) return;
  showCharacter(*row(), card->m_nGrade, card->GetUILevel());
  SetChoice(card->m_bSelect);
  SetLock(card->m_bLock);
  SetNew(card->m_bNew);
  // Comes before `SetCardState`, which may darken the card for its state; in the reverse order an
  // unmarked card would lose that.
  SetBlackShow(card->m_bMark);
  SetCardState(card->m_nState);
  SetReinforce(card->m_nReinforce);
  setDontClickMove(true);
}

void GameCharSelectCardBtnUI::SetItem(engine::Object* item) {
  SetCharItem(dynamic_cast<GameItem*>(item));
}

void GameCharSelectCardBtnUI::SetListView() {
  constexpr engine::Vec2 kPlaceInCell{0.5f, -0.58f};
  const engine::Size size = fitContentSize();
  // A size of 144x208 gives the position (72, -120.64).
  setPosition({size.width * kPlaceInCell.x, size.height * kPlaceInCell.y});
}

void GameCharSelectCardBtnUI::onButtonEnd(engine::Widget*) {
  if (card() && !isTapDropped()) onCardTapped(*card());
}

void GameCharSelectCardBtnUI::onCardTapped(GameItem&) {
  raiseWithCard({EventId::ShowCharInfo, EventId::ManagementCharTapped, EventId::DeckCardTapped});
}

void GameManagementCharCard::onCardTapped(GameItem&) {
  raiseWithCard({EventId::ShowCharInfo, EventId::ManagementCharTapped});
}

void GameManagementInchantCharCard::onCardTapped(GameItem&) {
  raiseWithCard({EventId::EnchantCharTapped});
}

void GameInchantSlotCharCard::onCardTapped(GameItem&) {
  if (selectable_) raiseWithCard({EventId::MaterialSlotTapped, EventId::EnchantMaterialRemoved});
}

void GameDeckSettingCharCard::onCardTapped(GameItem& card) {
  // A card that is not selected skips the injury check; a selected one raises the event only when
  // the check returns true.
  if (!card.m_bSelect || ownerLayer()->IsInjuryCheck(&card)) raiseWithCard({EventId::DeckCardTapped});
}

void GameArenaDeckSettingCharCard::onCardTapped(GameItem&) {
  raiseWithCard({EventId::ArenaCardTapped});
}

void GameCharInfirmaryCardBtnUI::onButtonEnd(engine::Widget*) {
  auto* infirmary = dynamic_cast<InfirmaryCardHost*>(ownerLayer()->FindPopupUI(PopupId::SchoolInfirmary));
  if (!card() || !infirmary) return;
  // The popup's answer, not the tap, decides whether the check shows.
  SetMaterialSelect(infirmary->SetSelected(card()->m_nIndex));
  infirmary->InjuryWaitUpdate();
}

bool GameCharStageCardBtnUI::init() {
  if (!GameCharSelectCardBtnUI::init()) return false;
  // Needs the layout that the base `init` loads.
  ButtonEnable(false);
  return true;
}

void GameCharItemDataBtnUI::SetCharItem(const DataItem* row, int grade) {
  if (!takeRow(row)) return;
  showCharacter(*row, grade, 1);
  SetChoice(false);
}

bool GameCharEquipCardBtnUI::init() {
  loadFullCard("ui/Public/Card/Char_deck_frame_decklist.csb");
  return true;
}

void GameCharEquipCardBtnUI::SetCharItem(GameItem* card) {
  if (!take(card)) return;
  showCharacter(*row(), card->m_nGrade, card->GetUILevel());
  SetChoice(card->m_bSelect);
}
