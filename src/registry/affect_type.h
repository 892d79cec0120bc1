/*
 * Lists the stat modifiers once, each with its number and text name, and expands the list into an
 * enum.
 */
#pragma once

#include "registry/enums.h"

// These numbers don't line up with those of AbilityType: defence is 3 there, but DefPlus is 5 and
// DefRate 6 here. A cast between the two enums therefore gives a wrong stat.
#define CORVANE_AFFECT_TYPES(X)                          \
  X(HpPlus, 0, "eAFFECT_HP_PLUS")                        \
  X(HpRate, 1, "eAFFECT_HP_RATE")                        \
  X(AtkMinPlus, 2, "eAFFECT_ATK_MIN_PLUS")               \
  X(AtkMaxPlus, 3, "eAFFECT_ATK_MAX_PLUS")               \
  X(AtkRate, 4, "eAFFECT_ATK_RATE")                      \
  X(DefPlus, 5, "eAFFECT_DEF_PLUS")                      \
  X(DefRate, 6, "eAFFECT_DEF_RATE")                      \
  X(CriPlus, 7, "eAFFECT_CRI_PLUS")                      \
  X(CriDmgPlus, 8, "eAFFECT_CRI_DMG_PLUS")               \
  X(CriReducePlus, 9, "eAFFECT_CRI_REDUCE_PLUS")         \
  X(AtkSpeedPlus, 10, "eAFFECT_ATK_SPEED_PLUS")          \
  X(MoveSpeedPlus, 11, "eAFFECT_MOVESPEED_PLUS")         \
  X(CoolTimePerPlus, 12, "eAFFECT_COOLTIME_PER_PLUS")    \
  X(HpStealPerPlus, 13, "eAFFECT_HP_STEAL_PER_PLUS")     \
  X(HealPerPlus, 14, "eAFFECT_HEAL_PER_PLUS")            \
  X(UniquePerPlus, 15, "eAFFECT_UNIQUE_PER_PLUS")        \
  X(BurnRegPerPlus, 16, "eAFFECT_BURN_REG_PER_PLUS")     \
  X(PoisonRegPerPlus, 17, "eAFFECT_POISON_REG_PER_PLUS") \
  X(StunRegPerPlus, 18, "eAFFECT_STUN_REG_PER_PLUS")     \
  X(KnockdownRegPerPlus, 19, "eAFFECT_KNOCKDOWN_REG_PER_PLUS")

/// The kinds of stat modifier on cards and fighters.
enum class AFFECT_TYPE { CORVANE_AFFECT_TYPES(CORVANE_ENUMERATOR) };
// One more than the last number, as the list runs from 0 to 19 without gaps; a new kind must raise
// it.
inline constexpr int kAffectTypeCount = 20;
