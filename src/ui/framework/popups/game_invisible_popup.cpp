/*
 * Makes the darkness fully transparent, and switches touch blocking together with visibility.
 */
#include "ui/framework/popups/game_invisible_popup.h"

bool GameInvisiblePopup::init() {
  if (!InGamePopup::init()) return false;
  background()->setOpacity(0);
  return true;
}

void GameInvisiblePopup::setVisible(bool visible) {
  TouchInit(visible);
  InGamePopup::setVisible(visible);
}
