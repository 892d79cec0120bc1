#pragma once

#include "data/records/world.h"
#include "server/world/march.h"

namespace server {

/// A guild's hold on one of the forts of the occupation table. A fort that nobody holds has no record.
struct Occupation {
  DataId fort = 0;
  GuildId guild = 0;
  /// Who commands the garrison.
  UserId leader = 0;
  int period = 0;
  Time end = 0;
  TimerId timer = 0;

  SERVER_TABLE("occupations", fort);
  SERVER_FIELDS(guild, leader, period, end, timer);
};

[[nodiscard]] Area groundsOf(const DataOccupation& fort);
/// Where marches go.
[[nodiscard]] Tile centreOf(const DataOccupation& fort);
/// The fort whose grounds hold the tile, or null.
[[nodiscard]] const DataOccupation* findFort(const Game& game, Tile tile);
[[nodiscard]] const DataOccupation& fortData(const Game& game, DataId fort);

/// The armies that stand in the fort or are on their way to join them, oldest first.
[[nodiscard]] std::vector<March*> garrisonOf(Game& game, DataId fort);
/// Only those who have arrived.
[[nodiscard]] std::vector<March*> standingIn(Game& game, DataId fort);

/// As a view of the map carries it.
[[nodiscard]] Json::Value fortRow(Game& game, const DataOccupation& fort);
/// As the holders' list carries it, with the garrison.
[[nodiscard]] Json::Value occupationRow(Game& game, const Occupation& occupation);
/// Tells everyone who holds it now.
void announceFort(Game& game, const DataOccupation& fort);

}  // namespace server
