/*
 * Shows the outcome for one material slot: setResult picks the node to show, and the number
 * setters fill its texts separately, so a caller needs both.
 */
#include "management/enchant/inchant_result_ui.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/widgets/text.h"

bool InchantResultUI::init() {
  addCSS("ui/Popup/Lobby_popup/Management/Management_inchant_result_layer.csb");
  success_ = get("node_success");
  fail_ = get("node_fail");
  return_ = get("node_return");
  before_ = get<engine::Text>("num_1");
  after_ = get<engine::Text>("num_2");
  bonus_ = get<engine::Text>("num");
  setResult(-1);
  return true;
}

// 0 shows failure, 1 success and 2 return; any other value, such as the -1 from init, hides all
// three.
void InchantResultUI::setResult(int result) {
  result_ = result;
  for (engine::Node* node : {fail_, success_, return_}) {
    if (node) node->setVisible(false);
  }
  const std::array<engine::Node*, 3> nodes{fail_, success_, return_};
  if (result >= 0 && result < static_cast<int>(nodes.size()) && nodes[result]) nodes[result]->setVisible(true);
}

// Takes the level reached: 5 shows +4 and +5.
void InchantResultUI::setSuccess(int level) {
  if (before_) before_->setText(fmt::format("+{}", level - 1));
  if (after_) after_->setText(fmt::format("+{}", level));
}

// The chance is in tenths of a percent, rounded down: 455 shows +45%.
void InchantResultUI::setfail(float chance) {
  if (bonus_) bonus_->setText(fmt::format("+{}%", static_cast<int>(std::floor(chance * 0.1F))));
}

void InchantResultUI::clearNumbers() {
  for (engine::Text* text : {before_, after_, bonus_}) {
    if (text) text->setText("");
  }
}
