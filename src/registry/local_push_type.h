/*
 * Numbers the kinds of local notification and ties each number to its registry name.
 */
#pragma once

#include "registry/enums.h"

// Zero is WorldEnergy, a real kind, so a value-initialised LocalPushType doesn't mean "none".
// Research keeps the string eLocal_Push_Reserch.
#define CORVANE_LOCAL_PUSH_TYPES(X)                  \
  X(WorldEnergy, 0, "eLocal_Push_WorldEnergy")       \
  X(Energy, 1, "eLocal_Push_Energy")                 \
  X(ArenaTicket, 2, "eLocal_Push_ArenaTicket")       \
  X(SummonCharFree, 3, "eLocal_Push_SummonCharFree") \
  X(SummonItemFree, 4, "eLocal_Push_SummonItemFree") \
  X(Market, 5, "eLocal_Push_Market")                 \
  X(ShieldBreak, 6, "eLocal_Push_Shield_Break")      \
  X(Research, 7, "eLocal_Push_Reserch")              \
  X(NpcLvUp, 8, "eLocal_Push_Npc_LvUp")              \
  X(Test, 9, "eLocal_Push_Test")

/// The kinds of local notification.
enum class LocalPushType { CORVANE_LOCAL_PUSH_TYPES(CORVANE_ENUMERATOR) };
