#pragma once

#include <string_view>

#include "engine/render/progress_sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "ui/framework/actions/timed_action.h"

/// The button that finishes a timed job for free.
inline constexpr std::string_view kFreeButtonName = "button_acc_free";

/// Shows either a job's bar, or the "button_acc_free" and "progress_free" below the bar's grandparent.
void showJobAsFree(engine::LoadingBar& bar, bool free);

/// Moves a bar from one percentage to another.
class LoadingGaugeTo : public TimedAction<LoadingGaugeTo, engine::LoadingBar> {
 public:
  LoadingGaugeTo(float duration, float from, float to) : TimedAction(duration), from_(from), to_(to) {}

 private:
  void begin(engine::LoadingBar& bar) override;
  void show(engine::LoadingBar& bar, float t) override;

  float from_;
  float to_;
};

/// The same for a bar that starts again at each hundred, as experience does. A whole hundred shows as full or empty.
class LoadingGaugeToLoof : public TimedAction<LoadingGaugeToLoof, engine::LoadingBar> {
 public:
  LoadingGaugeToLoof(float duration, float from, float to, bool fullAtHundreds)
      : TimedAction(duration), from_(from), to_(to), fullAtHundreds_(fullAtHundreds) {}

 private:
  void begin(engine::LoadingBar& bar) override;
  void show(engine::LoadingBar& bar, float t) override;

  float from_;
  float to_;
  bool fullAtHundreds_;
};

/// Swaps a job's speed-up button for the "button_acc_free" below its grandparent once the job can be finished for
/// free. The duration is the time that the job has left.
class ButtonToChangeFree : public TimedAction<ButtonToChangeFree, engine::Button> {
 public:
  using TimedAction::TimedAction;
  void ChangeNodeShow(bool free);

 private:
  void begin(engine::Button& button) override;
  void show(engine::Button& button, float t) override;
};

/// Fills a job's bar. Once the job can be finished for free, the "button_acc_free" and "progress_free" below the bar's
/// grandparent replace the speed-up button (which may be null) and the bar, and the time text says so.
class LoadingGaugeToChangeFree : public TimedAction<LoadingGaugeToChangeFree, engine::LoadingBar> {
 public:
  LoadingGaugeToChangeFree(float duration, float from, float to, engine::Text* timeText, engine::Button* speedUp)
      : TimedAction(duration), from_(from), to_(to), timeText_(timeText), speedUp_(speedUp) {}

  void ChangeNodeShow(bool free);
  void freeTimeCheck(float t);

 private:
  void begin(engine::LoadingBar& bar) override;
  void show(engine::LoadingBar& bar, float t) override;

  float from_;
  float to_;
  engine::Weak<engine::Text> timeText_;
  engine::Weak<engine::Button> speedUp_;
};

/// Empties a cool-down ring.
class TimerCoolDown : public TimedAction<TimerCoolDown, engine::ProgressSprite> {
 public:
  using TimedAction::TimedAction;

 private:
  void show(engine::ProgressSprite& ring, float t) override;
};
