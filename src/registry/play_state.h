/*
 * Numbers the states of a battle, split between named rows and enumerators written by hand.
 */
#pragma once

#include "registry/enums.h"

// The gaps here are filled inside the enum, so together they cover 0 to 13.
#define CORVANE_PLAY_STATES(X)            \
  X(None, 0, "eGame_Play_None")           \
  X(Ready, 2, "eGame_Play_Ready")         \
  X(Progress, 7, "eGame_Play_Progress")   \
  X(Over, 8, "eGame_Play_Over")           \
  X(OverPopup, 9, "eGame_Play_OverPopup") \
  X(Reward, 12, "eGame_Play_Reward")      \
  X(GotoLobby, 13, "eGame_Play_GotoLobby")

/// The states of a battle.
enum class eGame_Play_Type {
  // Without a name in data files:
  Wait = 1,
  Scenario = 3,
  EndScenario = 4,
  Tuto = 5,
  TutoRun = 6,
  Clear = 10,
  ClearWait = 11,
  // Far above the consecutive states.
  Halted = 10000,
  CORVANE_PLAY_STATES(CORVANE_ENUMERATOR)
};
