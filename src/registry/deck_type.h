#pragma once

#include "registry/enums.h"

/// The lists of ids that the deck manager keeps.
enum class eDeckType {
  Stage = 0,
  ArenaAttack = 1,
  WorldAttack = 2,
  WorldResource = 3,
  Boss = 4,
  WorldSkill = 5,
  Jewel = 6,
};
inline constexpr int kDeckTypeCount = 7;

/// The modes of the deck popup, and the inventory's deck lists. The first four are saved on the server.
/// `OccupationSupportN` supports a fort that has N free slots.
enum class eDeckSettingType {
  Stage = 0,
  WorldDefence = 1,
  ArenaAttack = 2,
  ArenaDefence = 3,
  WorldAttack = 4,
  WorldGathering = 5,
  WorldSupport = 6,
  WorldResource = 7,
  Boss = 8,
  Monster = 9,
  OccupationAttack = 10,
  OccupationGathering = 11,
  OccupationSupport1 = 12,
  OccupationSupport2 = 13,
  OccupationSupport3 = 14,
  OccupationSupport4 = 15,
  OccupationSupport5 = 16,
};
inline constexpr int kDeckSettingTypeCount = 17;
