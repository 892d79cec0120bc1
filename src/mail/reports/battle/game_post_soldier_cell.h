#pragma once

#include <array>

#include "mail/reports/battle/soldier_cell_info.h"
#include "ui/framework/base/game_ui.h"

/// A line of the soldier breakdown: a title, the counts by attribute, a player or a soldier.
class GamePostSoldierCell : public CGameUI {
 public:
  static constexpr engine::Size kSize{564, 36};
  /// The names of the player's side and of the other.
  static constexpr engine::Color kOwnSide{30, 144, 255, 255};
  static constexpr engine::Color kOtherSide{165, 42, 42, 255};

  bool init() override;

  /// Shows only the layout of the line's type, with its values.
  void SetSoldierCell(const SoldierCellInfo& info);

 private:
  void SetTitle(simple::mem_istream& values);
  void SetAttribute(simple::mem_istream& values);
  void SetPlayer(simple::mem_istream& values);
  void SetSoldier(simple::mem_istream& values);
  void AllHide();

  std::array<engine::Node*, 4> layouts_{};
};
