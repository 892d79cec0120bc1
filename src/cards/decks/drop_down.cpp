/*
 * Runs a menu under a header button: a tap on the header opens or closes it, and a tap on a choice
 * stores it, closes the menu and then tells the owner.
 */
#include "cards/decks/drop_down.h"

#include "engine/widgets/button.h"
#include "ui/framework/base/game_ui.h"

void DropDown::bind(CGameUI& screen, std::span<const std::string_view> buttons,
                    const std::function<void(int)>& onChoose) {
  screen_ = &screen;
  header_ = screen.addBtnFunc(buttons.front(), [this] { setOpen(!open_); });
  for (const std::string_view name : buttons.subspan(1)) {
    // The index is the list's size before this button is added, so the first choice gets 0.
    const auto choose = [this, onChoose, index = static_cast<int>(choices_.size())] {
      show(index);
      onChoose(index);
    };
    choices_.push_back(screen.addBtnFunc(name, choose));
  }
  show(0);
}

void DropDown::exclude(DropDown& other) {
  rival_ = &other;
  other.rival_ = this;
}

void DropDown::setOpen(bool open) {
  open_ = open;
  for (engine::Node* button : choices_) button->setVisible(open);
  // Only opening reaches the rival; its own call comes with false, so the two do not call each
  // other in a circle.
  if (open && rival_) rival_->setOpen(false);
}

void DropDown::show(int choice) {
  choice_ = choice;
  setOpen(false);
  screen_->setText("text", screen_->get("text", choices_[choice])->displayedText(), header_);
  for (engine::Node* button : choices_) screen_->setNodeVisible("icon_check", button == choices_[choice], button);
}
