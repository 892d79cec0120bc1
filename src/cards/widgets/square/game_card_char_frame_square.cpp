/*
 * Fills a small character square from an owned card, or from a character's id alone when there is
 * no card to read.
 */
#include "cards/widgets/square/game_card_char_frame_square.h"

#include "data/normal_data_mgr.h"
#include "data/records/cards.h"

bool GameCardCharFrameSquare::init() {
  loadLayout(kCharacterLayout, Binding::Hooked);
  return true;
}

void GameCardCharFrameSquare::setGameItem(GameItem* card) {
  if (!take(card)) return;
  showCharacter(*card);
  SetChoice(false);
}

void GameCardCharFrameSquare::setTypeID(DataId character) {
  showFace(character);
  // An id without a row in the table leaves the attribute as it was.
  if (const auto* item = gameTables().probe<DataItem>(character)) SetAttribute(item->attribute);
}
