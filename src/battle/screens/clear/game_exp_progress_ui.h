#pragma once

#include <vector>

#include "ui/framework/base/game_ui.h"

/// The player's experience on the stage clear screen.
class GameExpProgressUI : public CGameUI {
 public:
  /// One run of the bar, in percent.
  struct Move {
    bool operator==(const Move&) const = default;

    float from = 0;
    float to = 0;
  };
  /// A move for each level that the gain reaches into. Past the last level there is none: the bar stays full.
  [[nodiscard]] static std::vector<Move> planMoves(int level, int exp, int gained);

  bool init() override;

  /// Shows the state before the reward, and runs the bar on to the state that the server has sent.
  void SetData(int level, int exp, int gained);

 private:
  void RunGauge(int level, int exp, int gained);
  void GaugeEnd();
  void showState(int level, int exp);

  engine::LoadingBar* bar_ = nullptr;
};
