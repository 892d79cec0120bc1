/*
 * Fades a tint by scaling its colour and its opacity by one strength. `onDayNight` starts the fade
 * and `update` advances it each frame until it is over, while `SetDayNight` sets the tint at once.
 * `init` fails without the tint's node, so the other methods use it without a test.
 */
#include "ui/framework/popups/game_world_invisible_popup.h"

namespace {

constexpr engine::Color kDuskColor{120, 10, 0};
constexpr float kFadeSeconds = 2;
constexpr float kFullOpacity = 0.3f * 255;

}  // namespace

bool GameWorldInvisiblePopup::init() {
  if (!InGamePopup::init()) return false;
  tint_ = get("Image_1");
  return tint_ != nullptr;
}

void GameWorldInvisiblePopup::update(float dt) {
  if (fading_) DayNightUpdate(dt);
}

void GameWorldInvisiblePopup::SetDayNight(bool day) {
  day_ = day;
  tint_->setColor(day ? kDuskColor : engine::kBlack);
  tint_->setOpacity(0);
}

void GameWorldInvisiblePopup::onDayNight(bool day) {
  day_ = day;
  fading_ = true;
  progress_ = 0;
}

void GameWorldInvisiblePopup::DayNightUpdate(float dt) {
  progress_ += dt / kFadeSeconds;
  if (progress_ > 1) {
    fading_ = false;
    progress_ = 1;
    return;
  }
  // A quarter of the way through, night has a strength of 0.25, so red is 30 and opacity 19 (76.5
  // x 0.25, cut); day has 0.75.
  const float strength = day_ ? 1 - progress_ : progress_;
  const auto weakened = [strength](float value) { return static_cast<uint8_t>(value * strength); };
  tint_->setColor({weakened(kDuskColor.r), weakened(kDuskColor.g), weakened(kDuskColor.b)});
  tint_->setOpacity(weakened(kFullOpacity));
}
