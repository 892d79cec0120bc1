/*
 * Passes a card's values to the widget's setters; the card needs its data row, because `m_pData`
 * is dereferenced.
 */
#include "cards/widgets/square/square_card.h"

#include "player/cards/game_item.h"

void SquareCard::showCharacter(const GameItem& card) {
  showFace(card.dataId());
  SetGrade(card.m_nGrade);
  SetLevel(card.GetLevel());
  SetAttribute(card.m_pData->attribute);
  SetCardState(card.m_nState);
}
