/*
 * Loads two layouts for one card, the player's frame and the enemy's, and shows at most one of
 * them at a time. `setFriendly` picks the side that `parts()` refers to, so call it before the
 * setters that fill the card.
 */
#include "cards/widgets/square/game_square_char_card.h"

#include "engine/widgets/button.h"

bool GameSquareCharCard::init() {
  enemy_ = CardParts{*addCSS("ui/Public/Card/Enermy_deck_frame_square.csb")};
  own_ = CardParts{*addCSS(kCharacterLayout)};
  for (const CardParts* side : {&own_, &enemy_}) side->frame.button->setSwallowTouches(false);
  useParts(own_);
  setReset();
  return true;
}

void GameSquareCharCard::setFriendly(bool friendly) {
  friendly_ = friendly;
  own_.root->setVisible(friendly);
  enemy_.root->setVisible(!friendly);
  useParts(friendly ? own_ : enemy_);
}

void GameSquareCharCard::setReset() {
  // `friendly_` and the picked side stay as they were; only another `setFriendly` brings a frame
  // back.
  for (const CardParts* side : {&own_, &enemy_}) {
    side->root->setVisible(false);
    showPart(side->blackLayer, false);
  }
}

void GameSquareCharCard::SetLevel(int level) {
  SquareCard::SetLevel(level);
  showPart(parts().levelBadge, friendly_ || level != 0);
}

void GameSquareCharCard::ButtonEnable(bool enabled) {
  for (const CardParts* side : {&own_, &enemy_}) side->frame.button->setTouchEnabled(enabled);
}
