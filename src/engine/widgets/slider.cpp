/*
 * Maps a touch to a whole percent and draws a track, a fill and a ball from it. onTouch reports
 * press and release, and hands the positions to follow, which stores and reports a new percent.
 * draw sizes and places the three parts afresh, so a change of percent or size needs no other
 * step.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How far the fill keeps from the edge of the track.
constexpr float kFillInset = 3;

}  // namespace

Slider::Slider(const Look& look)
    : track_(make<ImageView>(look.track, look.trackBorders)),
      fill_(make<ImageView>(look.fill, look.fillBorders)),
      ball_(make<Sprite>(look.ball)) {
  track_->setAnchor({});
  fill_->setAnchor({});
  fill_->setPosition({kFillInset, kFillInset});
  setContentSize(track_->contentSize());
  setTouchEnabled(true);
}

void Slider::setPercent(int percent) {
  percent_ = std::clamp(percent, 0, 100);
}

Rect Slider::touchArea() const {
  const Size ball = ball_->contentSize();
  // Half a ball wider at each end, since the ball's centre travels the full width: a track of 200
  // by 10 with a ball of 40 by 40 gives 240 by 40 from (-20, -15).
  const Size area{contentSize().width + ball.width, std::max(contentSize().height, ball.height)};
  return Rect::of(contentSize().center() - area.center(), area);
}

void Slider::onTouch(TouchPhase phase, const Touch& touch) {
  Widget::onTouch(phase, touch);
  if (isTornDown()) return;
  if (phase == TouchPhase::Began) {
    touchedPercent_ = percent_;
    notify(callback_, this, SliderEvent::BallPressed);
  }
  if (phase == TouchPhase::Began || phase == TouchPhase::Moved) {
    follow(touch);
  } else {
    notify(callback_, this, SliderEvent::BallReleased);
  }
}

void Slider::follow(const Touch& touch) {
  // The callback for BallPressed may have torn the slider down, and a width of 0 cannot be divided
  // by.
  if (isTornDown() || contentSize().empty()) return;
  const float share = std::clamp(toLocal(touch.location).x / contentSize().width, 0.0f, 1.0f);
  const int percent = static_cast<int>(std::lround(share * 100));
  // Compares with the finger's last value and not with percent_, so a value that the callback sets
  // stands until the finger reaches another percent.
  if (percent == touchedPercent_) return;
  percent_ = touchedPercent_ = percent;
  notify(callback_, this, SliderEvent::PercentChanged);
}

void Slider::draw(DrawList& list, const Transform& toWorld) {
  const Size size = contentSize();
  const float share = static_cast<float>(percent_) / 100;
  const Color tint = isEnabled() ? kWhite : kGray;
  track_->setContentSize(size);
  fill_->setContentSize({(size.width - 2 * kFillInset) * share, size.height - 2 * kFillInset});
  ball_->setPosition({size.width * share, size.height / 2});

  drawPart(*track_, list, toWorld);
  if (percent_ > 0) drawPart(*fill_, list, toWorld, tint);
  drawPart(*ball_, list, toWorld, tint);
}

}  // namespace engine
