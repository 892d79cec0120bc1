/*
 * Keeps a count between 0 and a maximum, and a slider and two buttons in step with it. While the
 * ball moves, its percent sets the count and `show_` hears of a change. A release, a button or a
 * `reset` goes through `settle`, which reports the count and then places the ball.
 */
#include "ui/framework/widgets/slider_count.h"

#include <algorithm>

#include "engine/widgets/slider.h"
#include "ui/framework/base/game_ui.h"

using namespace engine;

void SliderCount::reset(int count, int maximum) {
  maximum_ = std::max(maximum, 0);
  count_ = std::clamp(count, 0, maximum_);
}

int SliderCount::percent() const {
  return maximum_ > 0 ? count_ * 100 / maximum_ : 0;
}

bool SliderCount::followPercent(int percent) {
  if (maximum_ <= 0) return false;
  const float step = 100.0F / static_cast<float>(maximum_);
  // Half a step turns the cut to a whole number into rounding. With a maximum of 4 a step is 25:
  // 40 percent gives 52.5 x 4 / 100 = 2.1, so 2, and 37 gives 1.98, so 1.
  const double reached = (static_cast<float>(percent) + step * 0.5F) * maximum_ / 100.0;
  const int count = std::clamp(static_cast<int>(reached), 0, maximum_);
  if (count == count_) return false;
  count_ = count;
  return true;
}

void SliderCount::minus() {
  // The maximum is applied last, so a floor of 1 with a maximum of 0 still gives 0.
  count_ = std::min(std::max(count_ - 1, minusFloor_), maximum_);
}

void SliderCount::plus() {
  count_ = std::min(count_ + 1, maximum_);
}

void SliderCountControl::bind(CGameUI& screen, std::string_view slider, std::string_view minus, std::string_view plus,
                              Show show, Node* parent) {
  show_ = std::move(show);
  slider_ = screen.get<Slider>(slider, parent);
  if (slider_) {
    slider_->setCallback([this](Slider* sender, SliderEvent event) {
      if (event == SliderEvent::PercentChanged && count_.followPercent(sender->percent()) && show_) show_(count());
      if (event == SliderEvent::BallReleased) settle();
    });
  }
  screen.addBtnFunc(
      minus,
      [this] {
        count_.minus();
        settle();
      },
      parent);
  screen.addBtnFunc(
      plus,
      [this] {
        count_.plus();
        settle();
      },
      parent);
}

void SliderCountControl::reset(int count, int maximum) {
  count_.reset(count, maximum);
  settle();
}

void SliderCountControl::settle() {
  if (show_) show_(count());
  if (slider_) slider_->setPercent(count_.percent());
}
