/*
 * Collects a count as a string of digits and turns it into a number only when the player completes
 * it. Each key goes through `showDigits`, which keeps the stored digits and the label alike.
 * `ShowNumberPad` sets the target, the callback and the limits that completion then uses.
 * Completion limits the number, writes it into the target, calls the callback, and at last goes
 * back to "0" and hides the pad.
 */
#include "ui/framework/popups/game_input_num_popup.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "common/node_search.h"
#include "common/util/numbers.h"
#include "engine/widgets/text.h"

namespace {

/// Too many digits read as the largest number.
int numberOf(std::string_view digits) {
  // `from_chars` leaves its output alone when the digits overflow, so 99999999999 keeps this
  // starting value.
  int value = std::numeric_limits<int>::max();
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

engine::Text* numberTextOf(engine::Node& target) {
  if (auto* named = getChildByName_Tarvo<engine::Text>("num_input", &target)) return named;
  for (engine::Node* child : target.children()) {
    if (auto* text = dynamic_cast<engine::Text*>(child)) return text;
  }
  return nullptr;
}

}  // namespace

bool GameInputNumPopup::init() {
  addCSS("ui/Public/popup_input_num.csb");
  for (int digit = 0; digit <= 9; ++digit) {
    addBtnFunc(fmt::format("button_{}", digit), [this, digit] { onNumberButton(digit); });
  }
  addBtnFunc("button_backspace", &GameInputNumPopup::onDeleteButton);
  addBtnFunc("button_complete", &GameInputNumPopup::onCompliteButton);
  addBtnClosePopup("button_exit");
  showDigits("0");
  return true;
}

void GameInputNumPopup::ShowNumberPad(Node* target, NumberCallback callback, bool moneyFormat, int minimum,
                                      int maximum) {
  target_ = target;
  callback_ = std::move(callback);
  moneyFormat_ = moneyFormat;
  minimum_ = minimum;
  maximum_ = maximum;
}

void GameInputNumPopup::SetParentNumber(int value) {
  engine::Text* text = target_ ? numberTextOf(*target_) : nullptr;
  if (text) text->setText(moneyFormat_ ? commify(value) : std::to_string(value));
}

void GameInputNumPopup::onNumberButton(int digit) {
  // A lone "0" is replaced, not extended: 5 and then 0 give "5" and "50", with no leading zero.
  showDigits((digits_ == "0" ? "" : digits_) + std::to_string(digit));
}

void GameInputNumPopup::onDeleteButton() {
  // Deleting the last digit leaves "0", so the string is not empty when `numberOf` reads it.
  showDigits(digits_.size() > 1 ? digits_.substr(0, digits_.size() - 1) : "0");
}

void GameInputNumPopup::onCompliteButton() {
  // The order decides crossed limits: with a minimum of 10 and a maximum of 5, a typed 7 becomes 5
  // and then 10. `std::clamp` does not allow such limits.
  const int value = std::max(std::min(numberOf(digits_), maximum_), minimum_);
  const std::string fieldName = target_ && target_->parent() ? target_->parent()->name() : "";
  SetParentNumber(value);
  // A copy, because the callback may open the pad again with another.
  if (const NumberCallback callback = callback_) callback(value, fieldName);
  showDigits("0");
  setVisible(false);
}

void GameInputNumPopup::showDigits(std::string digits) {
  digits_ = std::move(digits);
  setText("num", digits_);
}
