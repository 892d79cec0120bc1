/*
 * Loads a layout and ties its button to the derived class's touch handler; `button()` may be used
 * only after `loadButton`.
 */
#include "cards/widgets/info/game_info_btn.h"

void GameInfoBtn::loadButton(std::string_view file, std::string_view buttonName) {
  addCSS(file);
  button_ = addBtnFunc(buttonName, &GameInfoBtn::onSelect);
}
