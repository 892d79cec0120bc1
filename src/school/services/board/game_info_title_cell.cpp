/*
 * Shows a section's title with two fold buttons, one visible at a time. A press swaps them and
 * records the new state before the callback runs, so the owner can read `expanded()` from inside
 * it.
 */
#include "school/services/board/game_info_title_cell.h"

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

bool GameInfoTitleCell::init() {
  addCSS("ui/Public/Info_board/Info_board_list_1.csb", SCREEN_RANGE{0});
  title_ = get<engine::Text>("text_work_type");
  down_ = addBtnFunc("button_down", &GameInfoTitleCell::onClickUpDown);
  up_ = addBtnFunc("button_up", &GameInfoTitleCell::onClickUpDown);
  if (down_) down_->setVisible(false);
  if (up_) up_->setVisible(true);
  expanded_ = true;
  return true;
}

void GameInfoTitleCell::clear() {}

void GameInfoTitleCell::SetTextTitle(const std::string& text) {
  if (title_) title_->setText(text);
}

void GameInfoTitleCell::onClickUpDown(engine::Widget* sender) {
  if (!sender) return;
  if (down_) down_->setVisible(sender != down_);
  if (up_) up_->setVisible(sender != up_);
  // The up button folds the section, the down button unfolds it.
  expanded_ = sender != up_;
  if (callback_) callback_();
}
