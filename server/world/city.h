#pragma once

#include "data/records/world.h"
#include "server/rules.h"
#include "server/world/tile.h"

// What stands on the map, except for the forts.
namespace server {

/// The numbers are stored, and are those of the pushes and of the search.
enum class SiteKind { School = 1, Boss = 2, Field = 3, Monster = 4, BackStreet = 5, Fort = 6 };

/// Whatever takes up one tile.
struct Site {
  /// Health is counted in ten-thousandths.
  static constexpr int kFullHealth = 10000;

  int x = 0;
  int y = 0;
  SiteKind kind{};
  /// A row of the item table; for a field, the kind of its resource.
  DataId dataId = 0;
  int level = 0;
  /// A boss's health, or what is left in a field.
  int amount = 0;
  /// Whose school it is, or who gathers in the field.
  UserId user = 0;

  [[nodiscard]] Tile tile() const { return {x, y}; }

  SERVER_TABLE("sites", x, y);
  SERVER_FIELDS(kind, dataId, level, amount, user);
};

/// What a push says has happened to a boss, a field, a monster or a back street.
enum class SiteChange { Appeared = 1, Vanished = 2, Altered = 3, Beaten = 4 };

/// What a push says has happened to a school.
enum class SchoolChange { Moved = 1, Fought = 2, Calmed = 3, Renamed = 4, GuildRenamed = 5 };

[[nodiscard]] inline Tile homeOf(const User& user) {
  return {user.profile.x, user.profile.y};
}

/// Null unless one of this kind stands there.
[[nodiscard]] Site* findSite(Game& game, Tile tile, SiteKind kind);
/// Refuses an empty tile, and one that holds something else.
[[nodiscard]] Site& siteAt(Game& game, Tile tile, SiteKind kind);
[[nodiscard]] std::vector<Site> sitesIn(Game& game, const Area& area);

[[nodiscard]] const DataCollectResource& fieldData(const Game& game, int resourceKind, int level);
[[nodiscard]] bool isShielded(User& user);

/// A fort or a site stands there.
[[nodiscard]] bool isTaken(Game& game, Tile tile);
/// On open ground (see `CityGround`), and not taken.
[[nodiscard]] bool isFree(Game& game, Tile tile);
/// What a free tile is looked for. The server keeps a school apart from every site, and a site from every school (a
/// column to either side and two rows up and down), so that a school's picture and name stand clear.
enum class Placing { Anything, Site, School };
/// Within `columns` to either side, and as long a march up and down; further out when that is full, and anywhere on
/// the map when that is full too. None only when no tile at all suits.
[[nodiscard]] std::optional<Tile> findFreeTileNear(Game& game, Tile centre, int columns, Placing placing);
/// Refuses with `NotAvailableTile` where that finds none.
[[nodiscard]] Tile freeTileNear(Game& game, Tile centre, int columns, Placing placing = Placing::Anything);

/// The map is stocked one district at a time, when someone looks at it. This fills the districts that touch `area`
/// up to the balance file's stock, unless that was done lately.
void restock(Game& game, const Area& area);
/// Puts a whole boss, field, monster or back street on a free tile.
Site& spawn(Game& game, Tile tile, SiteKind kind, DataId dataId, int level);
/// Takes the site off the map and tells everyone.
void removeSite(Game& game, const Site& site, SiteChange how);

/// Builds the user's school on a free tile, in place of the one that it had, and tells everyone.
void placeSchool(User& user, Tile tile);

/// Moves what a store from before the map's present ground left on a street or in the water to open ground nearby.
/// What a march is bound for stays, and so does the school of a user with marches out, until a later start.
void moveOffBlockedGround(Game& game);

/// As a view of the map carries it.
[[nodiscard]] Json::Value siteRow(Game& game, const Site& site);

/// Tell everyone.
void announceSite(Game& game, const Site& site, SiteChange change);
void announceSchool(User& user, SchoolChange change, int value = 0, const std::string& text = {});

}  // namespace server
