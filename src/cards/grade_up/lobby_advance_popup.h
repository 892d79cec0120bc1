#pragma once

#include <array>
#include <string>

#include "cards/grade_up/grade_up_popup.h"
#include "player/cards/game_item.h"

class Character;

/// The result of a character card's grade-up: the character cheering over its card picture, and its stats at the top
/// of the old grade beside those at the start of the new one.
class LobbyAdvancePopup : public GradeUpPopup {
 public:
  static constexpr int kRowCount = 8;

  bool init() override;
  void SetItem(engine::Object* item) override;
  void clear() override;

  /// The stats of a character at a grade, level and enchant step, with those too small to show as 0; all 0 without a
  /// grade row.
  [[nodiscard]] static Abilities gradeStats(DataId character, int grade, int level, int enchant);
  /// The before and after texts of row 1 to 8; empty when either value is 0.
  [[nodiscard]] static std::array<std::string, 2> rowTexts(int row, const Abilities& before, const Abilities& after);

 private:
  std::string_view backlightHolder() const override { return "Node_start_effect_character_bg"; }
  void onOpened() override;
  void showAbilities(DataId character);
  void OnCharAnimation();
  void removeFigure();

  engine::Weak<Character> figure_;
};
