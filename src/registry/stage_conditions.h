/*
 * Lists what earns a star and what a special clear demands; each row gives an enumerator, its
 * number and the name that data files use.
 */
#pragma once

#include "registry/enums.h"

#define CORVANE_STAR_CONDITIONS(X)               \
  X(Clear, 0, "Stage_Get_Star_Clear")            \
  X(AllLive, 1, "Stage_Get_Star_All_Live")       \
  X(TimeLimit, 2, "Stage_Get_Star_Time_Limit")   \
  X(VipProtect, 3, "Stage_Get_Star_Vip_ProTect") \
  X(SpecialClear, 4, "Stage_Get_Star_Special_Clear")

/// What earns a star of a stage.
enum class StarCondition { CORVANE_STAR_CONDITIONS(CORVANE_ENUMERATOR) };

// Like the star conditions, these go into the byte map of NStringToEnum, so numbers must stay
// within 0 to 255.
#define CORVANE_SPECIAL_CONDITIONS(X)          \
  X(StageClear, 0, "Stage_Special_StageClear") \
  X(CharId, 1, "Stage_Special_CharID")

/// What `StarCondition::SpecialClear` asks for.
enum class SpecialCondition { CORVANE_SPECIAL_CONDITIONS(CORVANE_ENUMERATOR) };
