#pragma once

#include <string_view>

class CGameUI;

/// The level and enchant level at which a page of the book previews a card type: level 1 to five times the grade,
/// enchant 0 to 5. A page starts each fill at level 1 and no enchant.
struct PreviewSteps {
  static constexpr int kLevelsPerGrade = 5;
  static constexpr int kTopEnchant = 5;
  static constexpr int kStars = 6;

  /// Each says whether the value moved; at its limit it does not.
  bool stepLevel(int step);
  bool stepEnchant(int step);
  void restart(int shownGrade);
  [[nodiscard]] int topLevel() const { return grade * kLevelsPerGrade; }

  /// "Lv.3" and "Lv.3/15", into whichever of the two texts the page has.
  void showLevel(CGameUI& page, std::string_view levelText, std::string_view rangeText) const;
  /// "+2", and the enchant icon of that level (0 included) into its holder, where the page has them.
  void showEnchant(CGameUI& page, std::string_view enchantText, std::string_view iconHolder) const;
  /// Lights the stars "star_1" to "star_6" up to the grade.
  void showStars(CGameUI& page) const;

  int grade = 0;
  int level = 1;
  int enchant = 0;
};
