#pragma once

#include <array>

namespace engine {
class CheckBox;
}
class CGameUI;

/// The four boxes "checkbox_1" to "checkbox_4" of a muster's waiting time, of which exactly one is ticked.
class WaitChoice {
 public:
  static constexpr int kOptions = 4;
  /// The seconds of each option, from option 1.
  static constexpr std::array<int, kOptions> kSeconds{300, 600, 1800, 3600};

  /// Finds the boxes and has them tick as the player touches them.
  void bind(CGameUI& screen);
  /// Ticks that box alone, as a touch on it does; from 1.
  void onCheckBox(int option);
  [[nodiscard]] int option() const { return option_; }
  [[nodiscard]] int seconds() const { return kSeconds[static_cast<size_t>(option_ - 1)]; }

 private:
  std::array<engine::CheckBox*, kOptions> boxes_{};
  int option_ = 1;
};
