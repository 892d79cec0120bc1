#pragma once

#include "registry/enums.h"

/// The player's currencies. 5 and 6 hold nothing.
enum class eCashType {
  Gold = 0,
  Gem = 1,
  Stone = 2,
  Energy = 3,
  WorldEnergy = 4,
  RedStone = 7,
  BlueStone = 8,
  YellowStone = 9,
  ArenaTicket = 10,
  ItemSummonTicket = 11,
  CharSummonTicket = 12,
  ItemElevenSummonTicket = 13,
  CharElevenSummonTicket = 14,
};
inline constexpr int kCashTypeCount = 15;
