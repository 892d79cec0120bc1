/*
 * Drives progress bars, a cool-down ring and the switch of a job's panel to its free state. In the
 * timed actions, begin sets the starting look and show draws the fraction t, from 0 to 1. The two
 * job actions also compare the time left with the free limit at each step, and swap the widgets
 * through ChangeNodeShow.
 */
#include "ui/framework/actions/gauge_actions.h"

#include <cmath>

#include "data/string_table.h"
#include "player/jobs/global_event.h"

using namespace engine;

namespace {

constexpr float kFull = 100;
/// A job with no more than this left can be finished for free: the account's free last minutes count as well as the ten
/// that every job has.
float freeSeconds() {
  return static_cast<float>(GlobalEvent::freeFinishSeconds());
}

/// A widget of the job's panel, which is the grandparent of its bar and its button.
template <class T = Node>
T* findInPanel(const Node& part, std::string_view name) {
  // Either parent may be absent, for instance on a detached widget; the search then gives null and
  // callers skip that widget.
  const Node* panel = part.parent() ? part.parent()->parent() : nullptr;
  return panel ? panel->find<T>(name) : nullptr;
}

void showFreeButton(const Node& part, bool free) {
  if (Node* button = findInPanel(part, kFreeButtonName)) button->setVisible(free);
}

}  // namespace

void showJobAsFree(LoadingBar& bar, bool free) {
  bar.setVisible(!free);
  showFreeButton(bar, free);
  if (Node* freeBar = findInPanel(bar, "progress_free")) {
    freeBar->setVisible(free);
    if (auto* gauge = dynamic_cast<LoadingBar*>(freeBar)) gauge->setPercent(kFull);
  }
}

void LoadingGaugeTo::begin(LoadingBar& bar) {
  bar.setPercent(from_);
}

void LoadingGaugeTo::show(LoadingBar& bar, float t) {
  bar.setPercent(lerp(from_, to_, t));
}

void LoadingGaugeToLoof::begin(LoadingBar& bar) {
  bar.setPercent(from_);
}

void LoadingGaugeToLoof::show(LoadingBar& bar, float t) {
  // Going from 80 to 230, the halfway value 155 shows as 55. Exactly 200 leaves 0, which the flag
  // turns into a full bar.
  const float percent = std::fmod(lerp(from_, to_, t), kFull);
  bar.setPercent(percent == 0 && fullAtHundreds_ ? kFull : percent);
}

void ButtonToChangeFree::ChangeNodeShow(bool free) {
  Button* button = subject();
  if (!button) return;
  button->setVisible(!free);
  showFreeButton(*button, free);
}

void ButtonToChangeFree::begin(Button& /*button*/) {
  ChangeNodeShow(false);
}

void ButtonToChangeFree::show(Button& /*button*/, float t) {
  // The limit is read anew at each step, so a change to it takes effect while the action runs.
  if (remainingAt(t) <= freeSeconds()) ChangeNodeShow(true);
}

void LoadingGaugeToChangeFree::ChangeNodeShow(bool free) {
  LoadingBar* bar = subject();
  if (!bar) return;
  showJobAsFree(*bar, free);
  if (speedUp_) speedUp_->setVisible(!free);
  if (free && timeText_) {
    // Stops the text's own actions first, as a countdown still running there could overwrite the
    // word.
    timeText_->stopAllActions();
    timeText_->setText(localText("STRING_FREE"));
  }
}

void LoadingGaugeToChangeFree::freeTimeCheck(float t) {
  if (remainingAt(t) <= freeSeconds()) ChangeNodeShow(true);
}

void LoadingGaugeToChangeFree::begin(LoadingBar& bar) {
  ChangeNodeShow(false);
  // Drawing at once applies the free check too, so a job already within the limit does not wait
  // for the next step.
  show(bar, 0);
}

void LoadingGaugeToChangeFree::show(LoadingBar& bar, float t) {
  bar.setPercent(lerp(from_, to_, t));
  freeTimeCheck(t);
}

void TimerCoolDown::show(ProgressSprite& ring, float t) {
  // Runs from full to empty: a quarter of the way through, 75 is left.
  ring.setPercentage((1 - t) * kFull);
}
