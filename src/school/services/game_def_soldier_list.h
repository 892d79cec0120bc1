#pragma once

#include <array>

#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

/// Some soldiers of one kind.
struct sListSoldier {
  DataId id = 0;
  int count = 0;
  double battlePoint = 0;
};

/// Their card, 210x120 about its origin.
class GameDefSoldier : public CGameUI {
 public:
  bool init() override;

  /// Hides the card when the table has no such soldier.
  void SetDefSoldier(const sListSoldier& entry);
  void SetBattlePoint(const sListSoldier& entry);
};

/// A row of three such cards.
class GameDefSoldierList : public CGameUI {
 public:
  static constexpr int kColumns = 3;
  static constexpr engine::Size kSize{218 * kColumns, 128};

  bool init() override;
  void Start() override;

  void SlotAllHide();
  void InsertDefSoldier(int column, const sListSoldier& entry);

 private:
  std::array<GameDefSoldier*, kColumns> cards_{};
};
