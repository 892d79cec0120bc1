// The screen base: gauges and countdowns.

#include "engine/actions/actions.h"
#include "ui/framework/actions/gauge_actions.h"
#include "ui/framework/actions/text_actions.h"
#include "ui/framework/base/game_ui.h"

using namespace engine;

namespace {

constexpr float kFull = 100;

/// In whole percent.
float shareDone(int64_t remaining, int64_t total) {
  // Without a total there is nothing to divide by, so the gauge starts empty.
  if (total < 1) return 0;
  // Whole-number division cuts the part left, which rounds the part done up: 1 of 3 leaves 33 and
  // gives 67.
  const int64_t percentLeft = remaining * 100 / total;
  return static_cast<float>(100 - percentLeft);
}

void replaceActions(Node* widget, act::Timed action, std::function<void()> then = {}) {
  if (!widget) return;
  // Stops every action on the widget, not just an earlier countdown, so two never write to it at
  // once. A `then` still waiting in a stopped sequence is not called.
  widget->stopAllActions();
  widget->runAction(then ? act::sequence({std::move(action), act::call(std::move(then))}) : std::move(action));
}

void fillAtOnce(LoadingBar& bar) {
  // Stopped first, or a running gauge action would write over the full value on its next step.
  bar.stopAllActions();
  bar.setPercent(kFull);
}

}  // namespace

void CGameUI::LoadingtoGauge(LoadingBar* bar, float toPercent, float duration) {
  if (bar) LoadingtoGauge(bar, bar->percent(), toPercent, duration);
}

void CGameUI::LoadingtoGauge(LoadingBar* bar, float fromPercent, float toPercent, float duration) {
  replaceActions(bar, LoadingGaugeTo::create(duration, fromPercent, toPercent));
}

void CGameUI::RemainTimeProgress(LoadingBar* bar, int64_t remaining, int64_t total) {
  if (!bar) return;
  if (remaining < 0) return fillAtOnce(*bar);
  // The remaining seconds serve as the duration: 30 left of 120 starts at 75 and reaches 100 after
  // 30 seconds.
  LoadingtoGauge(bar, shareDone(remaining, total), kFull, static_cast<float>(remaining));
}

void CGameUI::RemainTimeFreeChangeProgress(LoadingBar* bar, int64_t remaining, int64_t total, Text* timeText,
                                           Button* speedUp, ButtonHandler onFree) {
  // A finished job gets no new action: the bar is filled, its free state taken back and the
  // speed-up button shown again.
  if (remaining < 1) {
    RemainTimeFreeChangeStop(bar);
    if (speedUp) speedUp->setVisible(true);
    return;
  }
  const auto duration = static_cast<float>(remaining);
  replaceActions(bar,
                 LoadingGaugeToChangeFree::create(duration, shareDone(remaining, total), kFull, timeText, speedUp));
  // The free button is searched for under the speed-up button's parent. hookButton ignores a null,
  // so a layout without one is allowed.
  if (speedUp && speedUp->parent()) hookButton(speedUp->parent()->find<Button>(kFreeButtonName), std::move(onFree));
}

void CGameUI::RemainTimeFreeChangeStop(LoadingBar* bar) {
  if (!bar) return;
  fillAtOnce(*bar);
  showJobAsFree(*bar, false);
}

void CGameUI::RemainTimeAction(Text* text, int64_t remaining, bool hoursForm, std::function<void()> then) {
  const TimeForm form = hoursForm ? TimeForm::HoursOrDaysAndHours : TimeForm::Minutes;
  // Both arguments come from `remaining`: one sets how long the action runs, the other the time it
  // counts from. `then` follows once the action has run out.
  replaceActions(text, TextTimeTo::create(static_cast<float>(remaining), remaining, false, form), std::move(then));
}

void CGameUI::CollectMaxPerAction(Text* text, float duration, int remaining, int maximum, std::function<void()> then) {
  replaceActions(text, TextMaxPerCollect::create(duration, remaining, maximum), std::move(then));
}
