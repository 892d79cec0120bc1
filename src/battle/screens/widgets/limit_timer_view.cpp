/*
 * Shows a countdown on three text nodes of a screen, split into whole seconds, a separator and
 * hundredths. `bind` must return true before the other calls, which use the nodes unchecked.
 */
#include "battle/screens/widgets/limit_timer_view.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/widgets/text.h"
#include "ui/framework/actions/motion_actions.h"
#include "ui/framework/base/game_ui.h"

using namespace engine;

namespace {

constexpr float kHurrySeconds = 10;
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseFromDegrees = 90;
constexpr float kPulseToDegrees = 140;

}  // namespace

bool LimitTimerView::bind(CGameUI& screen) {
  node_ = screen.setNodeVisible("limit_time_node", false);
  seconds_ = screen.get<Text>("limit_time_second", node_);
  comma_ = screen.get<Text>("limit_time_comma", node_);
  hundredths_ = screen.get<Text>("limit_time_second/100", node_);
  return node_ && seconds_ && comma_ && hundredths_;
}

void LimitTimerView::reveal() const {
  node_->setVisible(true);
}

void LimitTimerView::LimitTimeUpdate(float secondsLeft) {
  const bool isHurried = secondsLeft < kHurrySeconds;
  for (Text* text : {seconds_, comma_, hundredths_}) text->setColor(isHurried ? kRed : kWhite);
  if (secondsLeft < 0) {
    seconds_->setText("0");
    hundredths_->setText("00");
    return;
  }

  const float whole = std::floor(secondsLeft);
  seconds_->setText(fmt::format("{:.0f}", whole));
  // With 7.25 left the rest prints as `0.25`, and dropping two characters leaves `25`.
  hundredths_->setText(fmt::format("{:.2f}", secondsLeft - whole).substr(2));
  // The exchange stands first so that the second is stored even while time is ample. A pulse then
  // starts once for each new second, not on each update.
  if (std::exchange(shownSecond_, whole) != whole && isHurried) {
    seconds_->runAction(ScaleToSin::create(kPulseSeconds, kPulseFromDegrees, kPulseToDegrees, 1.0f));
  }
}
