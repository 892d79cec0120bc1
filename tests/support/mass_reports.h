#pragma once

#include <string>

#include "registry/ids.h"
#include "registry/post_kind.h"
#include "support/player.h"

// Reports filed on the server in the form its rules write them, for the journeys of the report popups.

/// A rally's or a siege's battle that the player led: 30 cards a side in three lines, two supporters on the attacking
/// side and one on the defending side, and soldiers that each owner brought.
struct MassReport {
  bool school = false;
  int outcome = 1;
  UserId viewer = 0;  ///< The attacking leader.
};

/// The fighter of card `id` in the reports below.
[[nodiscard]] DataId reportFighter(int id);

void fileMassReport(Player& player, const MassReport& report);
/// A scouting report of Northgate Tech, of the level reached.
void fileReconReport(Player& player, int level);
/// A scouting report of the fort 101 of the table, held by Copper Lane of the Night Study Club.
void fileSchoolReconReport(Player& player);
/// Copper Lane sent the player 1500 gold, no red stones, 20 blue stones and 1000000 yellow stones.
void fileTransportReport(Player& player);
/// Ann's march of five cards beat Copper Lane's five, at the school or at a resource field: loot, experience, injured
/// cards and soldiers on both sides.
void fileDuelReport(Player& player, bool atField = false);
/// The report that a raid, a hunt, a field or a back street leaves: `kind` is one of Raid, Monster, CollectResult,
/// BackStreetBattle and BackStreetRecon.
void fileFieldReport(Player& player, ReportKind kind);
