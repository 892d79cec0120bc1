#pragma once

#include <array>
#include <span>

#include "registry/attribute.h"
#include "ui/framework/base/game_ui.h"
#include "ui/framework/lobby/lobby_roles.h"

/// One row of the soldier tooltip: the three kinds of soldier of a tier, with their counts.
class GameSoldierTierCount : public CGameUI {
 public:
  using Counts = std::array<int, kAttributeCount>;

  bool init() override;

  void SetIcon(int tier);
  /// Gives the sum.
  int64_t SetSoldierCount(const Counts& counts);
};

/// Lists the soldiers of a march, a row for each tier of which it has any.
class GameSoldierToolTip : public CGameUI, public LobbySoldierToolTip {
 public:
  bool init() override;
  void Start() override;

  /// `point` is a touch in window pixels. The caller makes the tooltip visible.
  void SetSoldierTooltip(std::span<const int> ids, std::span<const int> counts, engine::Vec2 point) override;

 private:
  static constexpr int kTierCount = 3;
  using Grid = std::array<GameSoldierTierCount::Counts, kTierCount>;

  [[nodiscard]] static Grid SoldierCount(std::span<const int> ids, std::span<const int> counts);
  void SoldierList(const Grid& grid);
  void RePosition(engine::Vec2 point);

  std::array<engine::Ref<GameSoldierTierCount>, kTierCount> rows_;
  engine::ListView* list_ = nullptr;
  engine::Node* background_ = nullptr;
};
