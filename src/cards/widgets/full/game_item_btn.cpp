/*
 * Fills the equipment card from an owned card or from a bare table row. Both ways bind their
 * source first and then share one drawing step, which reads the bound row.
 */
#include "cards/widgets/full/game_item_btn.h"

#include "player/cards/game_item.h"

bool GameItemBtn::init() {
  loadFullCard("ui/Public/Card/Item_deck_frame.csb");
  ButtonEnable(false);
  return true;
}

void GameItemBtn::setCard(GameItem* card) {
  if (!take(card)) return;
  showEquipment(card->m_nGrade, card->GetUILevel());
  SetReinforce(card->m_nReinforce);
  SetNew(card->m_bNew);
  SetEquip(card->m_nEquipSvIndex != 0);
  SetLock(card->m_bLock);
  SetChoice(card->m_bSelect);
}

void GameItemBtn::setCard(const DataItem* row, int grade, int level) {
  if (!takeRow(row)) return;
  showEquipment(grade, level);
  // A bare row brings no reinforcement, lock or other mark of an owned card, so only the choice is
  // set.
  SetChoice(false);
}

// States other than these two leave the icon alone: a card that goes from Training to Injured
// keeps it until Ready comes.
void GameItemBtn::SetCardState(CardState state) {
  if (state == CardState::Training) {
    setAddNodeSpriteFrame("main_map_progress_icon_practice.png", parts().stateHolder);
  } else if (state == CardState::Ready) {
    setAddNodeSpriteFrame({}, parts().stateHolder);
  }
}

void GameItemBtn::showEquipment(int grade, int level) {
  showPortrait(*row());
  SetRareGrade(row()->rarity);
  SetGrade(grade);
  SetLevel(level);
}
