/*
 * Computes and words the numbers that counting texts show. For a progress t from 0 to 1, valueAt
 * gives a whole number, and after the first writing CountingText calls format only when that
 * number changes. Fractions are cut off.
 */
#include "ui/framework/actions/text_actions.h"

#include <fmt/format.h>

#include "common/util/numbers.h"
#include "player/item_manager.h"

// Writes the last shown value again without computing a new one, so a change of brackets appears
// at once.
void TextTimeTo::OutTime() {
  if (engine::Text* text = subject()) write(*text);
}

int64_t TextTimeTo::valueAt(float t) const {
  // With 300 seconds at t = 0.5, 150 have passed: the text stands at 150 counting down, or at 450
  // counting up.
  const auto passed = static_cast<int64_t>(static_cast<float>(seconds_) * t);
  return countsUp_ ? seconds_ + passed : seconds_ - passed;
}

std::string TextTimeTo::format(int64_t value) const {
  const std::string time = timeText(value, form_);
  return brackets ? "(" + time + ")" : time;
}

int64_t TextCollectRemain::valueAt(float t) const {
  return base_ + static_cast<int64_t>((1.0 - t) * static_cast<double>(amount_));
}

std::string TextCollectRemain::format(int64_t value) const {
  return commify(value);
}

int64_t TextMaxPerCollect::valueAt(float t) const {
  return static_cast<int64_t>(engine::lerp<double>(maximum_ - remaining_, maximum_, t));
}

std::string TextMaxPerCollect::format(int64_t value) const {
  return fmt::format("{}/{}", value, maximum_);
}

int64_t TextNumberTo::valueAt(float t) const {
  return static_cast<int64_t>(engine::lerp(from_, to_, t));
}

std::string TextNumberTo::format(int64_t value) const {
  return std::to_string(value);
}

int64_t TimeToJamAction::valueAt(float t) const {
  return ItemManager::getInstancePtr()->TimeToJam(static_cast<int>(remainingAt(t)));
}

std::string TimeToJamAction::format(int64_t value) const {
  return commify(value);
}
