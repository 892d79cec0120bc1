/*
 * Puts a character's row, grade and level on the full card, and draws a chosen card above its
 * siblings.
 */
#include "cards/widgets/full/game_card_btn.h"

#include "cards/widgets/base/card_icons.h"
#include "player/cards/game_item.h"

namespace {
constexpr int kChosenZOrder = 1000;
}

bool GameCardBtn::init() {
  loadFullCard("ui/Public/Card/Char_deck_frame.csb");
  return true;
}

void GameCardBtn::SetChoice(bool chosen) {
  FullCard::SetChoice(chosen);
  setZOrder(chosen ? kChosenZOrder : 0);
}

void GameCardBtn::SetCardState(CardState state) {
  // The base setter also darkens by state, so a marked card takes the icon alone and its dark look
  // is left as it is.
  if (card() && card()->m_bMark) {
    setAddNodeSpriteFrame(cardStateIcon(state), parts().stateHolder);
  } else {
    FullCard::SetCardState(state);
  }
}

void GameCardBtn::showCharacter(const DataItem& row, int grade, int level) {
  showPortrait(row);
  SetRareGrade(row.rarity);
  SetAttribute(row.attribute);
  SetGrade(grade);
  SetLevel(level);
}
