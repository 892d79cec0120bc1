/*
 * Lists a fighter's abilities once, each with its number and text name, and expands the list into
 * an enum.
 */
#pragma once

#include "registry/enums.h"

// Hp and MaxHp share 0, so they compare equal and can't both be cases of one switch; going from 0
// back to a text name meets two entries.
#define CORVANE_ABILITY_TYPES(X)                       \
  X(Hp, 0, "eABILITY_HP")                              \
  X(MaxHp, 0, "eABILITY_MAX_HP")                       \
  X(AtkMin, 1, "eABILITY_ATK_MIN")                     \
  X(AtkMax, 2, "eABILITY_ATK_MAX")                     \
  X(Def, 3, "eABILITY_DEF")                            \
  X(Cri, 4, "eABILITY_CRI")                            \
  X(CriDmg, 5, "eABILITY_CRI_DMG")                     \
  X(CriReduce, 6, "eABILITY_CRI_REDUCE")               \
  X(AtkSpeed, 7, "eABILITY_ATK_SPEED")                 \
  X(MoveSpeed, 8, "eABILITY_MOVESPEED")                \
  X(CoolTime, 9, "eABILITY_COOLTIME")                  \
  X(MaxHpStealPer, 10, "eABILITY_MAX_HP_STEAL_PER")    \
  X(HealPer, 11, "eABILITY_HEAL_PER")                  \
  X(UniquePer, 12, "eABILITY_UNIQUE_PER")              \
  X(BurnRegPer, 13, "eABILITY_BURN_REG_PER")           \
  X(PoisonRegPer, 14, "eABILITY_POISON_REG_PER")       \
  X(StunRegPer, 15, "eABILITY_STUN_REG_PER")           \
  X(KnockdownRegPer, 16, "eABILITY_KNOCKDOWN_REG_PER") \
  X(ThisHp, 17, "eABILITY_THIS_HP")                    \
  X(Look, 1000, "eABILITY_LOOK")                       \
  X(AtkLength, 1001, "eABILITY_ATK_LENGTH")            \
  X(SuperArmor, 1002, "eABILITY_SUPER_ARMOR")

/// A fighter's eighteen stats, and from 1000 the special abilities that scripts change.
enum class AbilityType { CORVANE_ABILITY_TYPES(CORVANE_ENUMERATOR) };
// Counts the numbers 0 to 17, not the names: nineteen names lie below 1000, because 0 has two. The
// abilities from 1000 on fall outside an array of this size.
inline constexpr int kAbilityStatCount = 18;
