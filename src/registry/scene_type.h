#pragma once

#include "registry/enums.h"

/// The scenes, in an order that matters: up to `Relogin` they lead into the game, and from `NormalPlay` on they are it.
enum class SceneType {
  None = 0,
  Test = 1,
  Logo = 2,
  Title = 3,
  Login = 4,
  Update = 5,
  Loading = 6,
  Relogin = 7,
  NormalPlay = 8,
  BattlePlay = 9,
  RaidPlay = 10,
  ArenaPlay = 11,
  TestPlay = 12,
  CardMode = 13,
  Lobby = 14,
};
