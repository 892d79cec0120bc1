#pragma once

#include <array>
#include <vector>

#include "data/reply.h"

enum class SchoolNpc;

/// The numbers of the guides with which features open: "jsondata/GuideLockInfo.json". What it lacks is 0, and open.
struct sGuideLock {
  void Passing(Reply json);
  [[nodiscard]] int npcGuide(SchoolNpc npc) const;

  std::array<int, 2> research{};  ///< Research is shut up to and including the second.
  std::vector<int> npcs;
  int sell = 0;
  int charLevelUp = 0;
  int charEnchant = 0;
  int itemEnchant = 0;
  int summon = 0;
  int cure = 0;
  int world = 0;
  int stage = 0;
  int worldAttack = 0;  ///< The guide that the world tutorial's attack completes.
  int guildMaster = 0;  ///< After this guide a new member is offered a trip to the guild's master.
  int linkFinger = 0;   ///< The last guide for which the finger points at the banner.
};
