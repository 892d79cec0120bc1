/*
 * Sizes a speech bubble to its text and keeps the arrow at its middle; init() fails unless both
 * nodes exist, so setDlgText() uses them unchecked.
 */
#include "battle/screens/widgets/game_in_game_dialog.h"

#include "engine/widgets/text.h"

namespace {

constexpr engine::Size kPadding{20, 10};

}

bool GameInGameDialog::init() {
  addCSS("ui/InGame/Ingame_play_speech_bubble.csb");
  bubble_ = get("speech_bubble");
  arrow_ = get("arrow");
  setVisible(false);
  return bubble_ && arrow_;
}

void GameInGameDialog::setDlgText(std::string_view text) {
  const engine::Text* words = setText("Text", text);
  if (!words) return;
  // Whole numbers: a text 101.5 wide gives a bubble of 121 and an arrow at 60.
  const int width = static_cast<int>(words->contentSize().width + kPadding.width);
  const int middle = width / 2;
  bubble_->setContentSize({static_cast<float>(width), words->contentSize().height + kPadding.height});
  arrow_->setPositionX(static_cast<float>(middle));
}
