#pragma once

#include <cstdint>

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
  /// The card already holds the gain: the gauge and the level run forward from where the card stood before it, a step
  /// for each level that it reached into, and end at the card's level and experience. A card that was at its grade's
  /// top when `setCard` showed it stays full.
  void setExpProgress(int gained);

  // The steps of `setCard`.
  void setLevel();
  void setGrade();
  void setImage();
  void initExpProgress();

 private:
  /// The level, or "MAX" at the grade's top.
  void showLevel(int level);
  /// `to` is where the last level's step ends; negative for none, as the run ends at the grade's top.
  void RunGauge(int needed, int64_t from, int levels, int64_t to, int fromLevel);

  engine::LoadingBar* gauge_ = nullptr;
  /// The experience that the card held when it was put on the screen (see `heldExp`).
  int64_t shownExp_ = 0;
};
