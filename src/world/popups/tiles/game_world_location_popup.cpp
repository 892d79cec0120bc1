/*
 * Lets the player type a tile's column and row and sends it as one event on confirmation.
 * setWorldPos loads the starting tile into target_, the pad's callback then overwrites one axis at
 * a time, and onMoveButton sends whatever target_ holds by then. The names in kRows find the rows
 * in init and tell callbackPad which axis was typed.
 */
#include "world/popups/tiles/game_world_location_popup.h"

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"

using namespace engine;

namespace {

// The order matters: index 0 is x and index 1 is y, here as in values_ and in the axes of
// setWorldPos.
constexpr std::string_view kRows[] = {"node_input_pos_x", "node_input_pos_y"};
constexpr int kLeast = 0;
constexpr int kMost = 1'000'000'000;

}  // namespace

bool GameWorldLocationPopup::init() {
  if (!WorldMapGamePopup::init()) return false;
  root_ = addCSS("ui/Popup/World_popup/World_popup_pos_input.csb");
  DontTouch(get("bg"), false);
  addBtnFunc("Button_off", &GameWorldLocationPopup::onOffButton);
  addBtnFunc("button_cancel", &GameWorldLocationPopup::onOffButton);
  addBtnFunc("button_move", &GameWorldLocationPopup::onMoveButton);
  for (std::size_t index = 0; index < std::size(kRows); ++index) {
    Node* row = get(kRows[index]);
    Node* input = row ? get("node_input", row) : nullptr;
    // A row missing from the layout leaves its entry in values_ null, which setWorldPos checks
    // before writing.
    if (!input) continue;
    addBtnFunc("button_input", ButtonHandler{this, &GameWorldLocationPopup::onOpenNumPadButton}, input);
    values_[index] = get<Text>("num_input", input);
  }
  return true;
}

void GameWorldLocationPopup::setWorldPos(Vec2 tile) {
  setVisible(true);
  CloseNumberPad();
  const std::array<float, 2> axes{tile.x, tile.y};
  for (std::size_t index = 0; index < axes.size(); ++index) {
    if (values_[index]) values_[index]->setText(std::to_string(static_cast<int>(axes[index])));
  }
  target_ = tile;
}

bool GameWorldLocationPopup::onTouchBegan(const Touch& /*touch*/) {
  CloseNumberPad();
  return true;
}

void GameWorldLocationPopup::onOpenNumPadButton(Widget* sender) {
  if (!sender || !sender->parent()) return;
  ShowNumberPad(
      sender->parent(), [this](int value, const std::string& rowName) { callbackPad(value, rowName); }, false, kLeast,
      kMost);
}

// A name that matches neither row leaves target_ as it was.
void GameWorldLocationPopup::callbackPad(int value, const std::string& rowName) {
  if (rowName == kRows[0]) target_.x = static_cast<float>(value);
  if (rowName == kRows[1]) target_.y = static_cast<float>(value);
}

void GameWorldLocationPopup::onMoveButton() {
  LayerEventMgr::RunLayerEvent(Delivery::WaitForce, EventId::WorldGoToTile, target_);
  closePopup();
}

void GameWorldLocationPopup::onOffButton() {
  closePopup();
}
