#pragma once

#include <array>

#include "arena/battle/arena_statistics.h"
#include "ui/framework/base/game_ui.h"

class GameTableViewUI;

/// One rank of the statistics: the player's fighter on the left, the opponent's on the right, either may be missing.
class ArenaDetailCellUI : public CGameUI {
 public:
  static constexpr engine::Size kSize{880, 68};
  /// 0 to 2 show one column, 3 all three.
  enum class BarKind { Attack = 0, Defence = 1, Heal = 2, All = 3 };

  /// When the bars of the tab that is shown began to fill, in the engine's running time.
  static inline double m_StepRunTime = 0;

  bool init() override;

  void AddDetail(int rank, const sStageStatistics* mine, const sStageStatistics* enemy, BarKind kind,
                 const std::array<float, 3>& maxima);

 private:
  void showHalf(engine::Node* half, const char* portrait, const sStageStatistics* record, BarKind kind,
                const std::array<float, 3>& maxima);
};

/// What every fighter of an arena fight dealt, took and healed, side by side and ranked, on four tabs.
class GameArenaDetailResult : public CGameUI {
 public:
  bool init() override;
  void Start() override;

  /// For the fight that has just ended.
  void SetDetailResult(bool victory);

  [[nodiscard]] ArenaStatistics::Tab tab() const { return tab_; }
  [[nodiscard]] const ArenaStatistics& statistics() const { return statistics_; }
  [[nodiscard]] GameTableViewUI* table() const { return list_; }

 private:
  void onSelectTab(engine::Widget* button);
  void onExitButton();
  void fillCell(ArenaDetailCellUI& cell, int index) const;

  ArenaStatistics::Tab tab_ = ArenaStatistics::Tab::All;
  std::array<engine::Button*, 4> tabs_{};
  GameTableViewUI* list_ = nullptr;
  ArenaStatistics statistics_;
};
