/*
 * Starts actions and turns the seconds of each step into the fraction that `update` receives.
 */
#include "engine/actions/action.h"

namespace engine {

void Action::launch(Action& action, Node* target) {
  action.cancelled_ = false;
  action.startWithTarget(target);
}

void IntervalAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  stepped_ = false;
}

void IntervalAction::step(float dt) {
  // The first step adds no time, so a lasting action begins at 0.
  if (stepped_) elapsed_ += dt;
  stepped_ = true;
  update(elapsed() >= duration_ ? 1 : static_cast<float>(elapsed_ / duration_));
}

}  // namespace engine
