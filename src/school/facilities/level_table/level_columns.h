#pragma once

#include <vector>

/// The columns of a level table: a narrow one for the level, then one of equal width for each value, 2 points apart.
struct LevelColumns {
  static constexpr float kLevelWeight = 0.3f;
  static constexpr float kGap = 2;
  /// Where the first column starts, from the caption anchor.
  static constexpr float kLead = 3;

  /// The level column and `values` more, over `width`.
  static LevelColumns fit(float width, int values);

  /// From the caption anchor or a row's left edge to the middle of each column. Every column takes its place,
  /// whether or not it has a caption.
  [[nodiscard]] std::vector<float> centres() const;

  std::vector<float> widths;
};
