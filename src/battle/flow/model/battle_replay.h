#pragma once

#include <cstdint>
#include <string_view>

/// Which script shows the mail's current report as a replay. Whoever asks for a replay says how it is fought, and the
/// scene layer reads the script as it goes to the battle scene. `BattleModeManager` then plays it.
class BattleReplay {
 public:
  /// A report rolls the same numbers at every showing.
  static constexpr uint32_t kReplaySeed = 10000000;

  /// The stage script and the formation that show a report.
  struct ReplayScript {
    std::string_view stage;
    std::string_view formation;
  };

  static BattleReplay* getInstancePtr();

  /// Those of the mail's current report: a school battle has its own yard, and otherwise `isFiveOnFive` decides.
  [[nodiscard]] ReplayScript replayScript() const;

  /// One bout of five a side, and not three. Whoever asks for a replay sets it, for the choice of the script.
  bool isFiveOnFive = false;
  /// The replay began at a report in the mail box, which leaving it opens again. Whoever asks for a replay sets it.
  bool fromMailBox = false;

  /// As the replay goes back to the lobby: asks the lobby for the mail box on its reports when the replay began there,
  /// once.
  void leave();

 private:
  BattleReplay() = default;
};
