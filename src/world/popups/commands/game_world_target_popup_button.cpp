#include "world/popups/commands/game_world_target_popup_button.h"

#include "engine/widgets/button.h"

bool GameWorldTargetPopupButton::init() {
  addCSS("ui/Popup/World_popup/Tile_button_type/button_type_button.csb");
  base_ = addBtnFunc("button_base", &GameWorldTargetPopupButton::onClick);
  return true;
}

void GameWorldTargetPopupButton::setCommand(std::function<void()> command, std::function<void(bool)> hide) {
  command_ = std::move(command);
  hide_ = std::move(hide);
}

void GameWorldTargetPopupButton::onClick() {
  // The command may open a popup that hides the map, so the ring's hide is kept apart from it.
  const auto hide = hide_;
  if (command_) command_();
  if (hide) hide(false);
}
