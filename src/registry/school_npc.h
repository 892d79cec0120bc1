#pragma once

#include "registry/enums.h"

#define CORVANE_SCHOOL_NPCS(X)                 \
  X(President, 0, "SCHOOL_ZEL_PRESIDENT")      \
  X(Infirmary, 1, "SCHOOL_INFIRMARY_TEACHER")  \
  X(Warehouse, 2, "SCHOOL_WAREHOUSE_BELLTURI") \
  X(Security, 3, "SCHOOL_SECURITY_ROKBABIES")  \
  X(Training, 4, "SCHOOL_TRAINNING_MERIN")     \
  X(Practice, 5, "SCHOOL_TRAINNING_TAMBORUND") \
  X(Arbeit, 6, "SCHOOL_ARBEIT_MANAGER")        \
  X(Station, 7, "SCHOOL_STATION_PELLODRASIN")  \
  X(Jewel, 8, "SCHOOL_JUWEL_SORENNA")          \
  X(Food, 9, "SCHOOL_FOOD_TUVELIN")            \
  X(Recruit, 10, "SCHOOL_RECRUIT_SOLDIER")

/// The staff of the school, one for each facility. Training is for characters, Practice for equipment.
enum class SchoolNpc { CORVANE_SCHOOL_NPCS(CORVANE_ENUMERATOR) };
inline constexpr int kSchoolNpcCount = 11;
