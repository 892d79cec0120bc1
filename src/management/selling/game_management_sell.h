#pragma once

#include <array>

#include "ui/framework/popups/game_popup.h"

namespace engine {
class CheckBox;
}

/// The automatic choice of cards to sell: by rarity and by grade. Its answer marks, in the management list, every
/// card of a ticked rarity and a ticked grade. Each showing starts again from N and grade 1.
class GameManagementSell : public InsideBgPopup {
 public:
  static constexpr int kRarities = 4;
  static constexpr int kGrades = 6;

  bool init() override;
  void setVisible(bool visible) override;
  /// The back key closes it, choosing nothing.
  bool BackClinkQuestion() override;

 private:
  void onExitButton();
  /// Hands the ticked boxes to the list, and closes.
  void SelectEvent();
  void close();

  std::array<engine::CheckBox*, kRarities> rarities_{};
  std::array<engine::CheckBox*, kGrades> grades_{};
};
