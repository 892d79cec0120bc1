#pragma once

#include "cards/widgets/base/card_widget.h"

/// A member of the deck on the stage-clear screen, 128x156: face, grade, level and an experience gauge.
class GameExpCharCard : public CardWidget {
 public:
  static constexpr engine::Size kSize{128, 156};
  static constexpr float kGaugeStepSeconds = 1.5f;

  bool init() override;

  /// Null leaves an empty frame.
  void setCard(GameItem* card);
  void setNoneCard();
  /// Runs the gauge on from the card's experience, a step for each level that it reaches into.
  void setExpProgress(int gained);

  // The steps of `setCard`.
  void setLevel();
  void setGrade();
  void setImage();
  void initExpProgress();

 private:
  void RunGauge(int needed, int current, int gained);

  engine::LoadingBar* gauge_ = nullptr;
};
