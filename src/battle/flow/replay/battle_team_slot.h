#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/ref.h"
#include "registry/attribute.h"

class GameItem;

/// One fighter of a report.
struct sBattleModeSlot {
  engine::Weak<GameItem> card;  ///< A stand-in, which lives in the player's inventory for the length of the replay.
  Attribute attribute{};
  uint32_t orderKey = 0;  ///< The injured fall by rising key.
  bool attacker = false;
  bool injured = false;
};

/// The fighters of one side, in a row for each bout. It takes their cards out of the inventory when it goes.
class BattleTeamSlot {
 public:
  static constexpr int kRowCount = 3;

  BattleTeamSlot() = default;
  ~BattleTeamSlot() { Clear(); }
  BattleTeamSlot(const BattleTeamSlot&) = delete;
  BattleTeamSlot& operator=(const BattleTeamSlot&) = delete;

  void Clear();

  std::array<std::vector<sBattleModeSlot>, kRowCount> rows;
};
