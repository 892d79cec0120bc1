/*
 * Keeps what stands on the map's tiles and finds room for more. The store holds the sites, and a
 * `TakenTiles` in its memo mirrors them, so that a search can turn tiles down without asking the
 * store. Code that adds, moves or erases a site must mark the mirror as well. A search near a tile
 * goes from random tries in a growing area to a walk of the whole map, while `restock` makes do
 * with random tries in each district.
 */
#include "server/world/city.h"

#include <algorithm>

#include "server/guild/guild.h"
#include "server/items/items.h"
#include "server/world/city_ground.h"
#include "server/world/fort.h"
#include "server/world/march.h"
#include "server/world/taken_tiles.h"

namespace server {
namespace {

constexpr int kDistrictColumns = 16;
constexpr int kDistrictRows = 32;
// How many random tiles one call of `freeTileIn` tries.
constexpr int kTriesPerTile = 8;

/// A district that someone has looked at.
struct District {
  int column = 0;
  int line = 0;
  // Stays 0 until the first filling, which is how `fillUp` knows a district that is new.
  Time nextStock = 0;

  [[nodiscard]] Area area() const {
    const Tile first{column * kDistrictColumns, line * kDistrictRows};
    return {first, {first.x + kDistrictColumns - 1, first.y + kDistrictRows - 1}};
  }

  SERVER_TABLE("districts", column, line);
  SERVER_FIELDS(nextStock);
};

TakenTiles::Mark markOf(SiteKind kind) {
  return kind == SiteKind::School ? TakenTiles::Mark::School : TakenTiles::Mark::Site;
}

/// Loaded from the store when it is first needed.
TakenTiles& takenTiles(Game& game) {
  TakenTiles& taken = game.store.memo<TakenTiles>();
  if (!taken.isLoaded()) {
    // Drops marks made before the loading. Their sites come back from the store.
    taken.clear();
    for (const Site& site : game.store.copies<Site>("1")) taken.mark(site.tile(), markOf(site.kind));
  }
  return taken;
}

/// Marks what stands in the area as the store has it.
void retake(Game& game, const Area& area) {
  TakenTiles& taken = takenTiles(game);
  for (int y = area.first.y; y <= area.last.y; ++y) {
    for (int x = area.first.x; x <= area.last.x; ++x) taken.mark({x, y}, TakenTiles::Mark::Free);
  }
  for (const Site& site : sitesIn(game, area)) taken.mark(site.tile(), markOf(site.kind));
}

/// Whether something that `placing` must keep apart from stands within a column and two rows. The three columns are
/// named one by one, so that each is a short walk of the key's rows rather than a walk of every row in them.
bool hasNeighbour(Game& game, Tile tile, Placing placing) {
  // A school keeps apart from every site, a site only from schools. For the tile 10, 20 the area
  // is x 9 to 11 and y 18 to 22.
  if (placing == Placing::Anything) return false;
  const auto [first, last] = Area{tile, tile}.grownBy(1, 2);
  if (placing == Placing::School) {
    return game.store.count<Site>("x IN (?, ?, ?) AND y BETWEEN ? AND ?", first.x, tile.x, last.x, first.y, last.y) > 0;
  }
  return game.store.count<Site>("kind = ? AND x IN (?, ?, ?) AND y BETWEEN ? AND ?", SiteKind::School, first.x, tile.x,
                                last.x, first.y, last.y) > 0;
}

/// Asks the tiles in memory first, and the store only about a tile that they give.
bool suits(Game& game, const TakenTiles& taken, Tile tile, Placing placing) {
  if (taken.at(tile) != TakenTiles::Mark::Free) return false;
  if (placing != Placing::Anything && taken.hasNeighbour(tile, placing == Placing::Site)) return false;
  // Asked before the store, so that blocked ground or a fort does not pass for a mirror that is
  // out of step.
  if (!game.city().isOpen(tile) || findFort(game, tile)) return false;
  if (isFree(game, tile) && !hasNeighbour(game, tile, placing)) return true;
  // Memory called the tile good and the store did not, so the marks around it are renewed. `taken`
  // is the same object and sees them at once. This tile is still refused, and the caller goes on
  // to another.
  retake(game, Area{tile, tile}.grownBy(1, 2));
  return false;
}

// An empty result means that the tries found nothing, not that the area is full.
std::optional<Tile> freeTileIn(Game& game, const Area& area, Placing placing) {
  const TakenTiles& taken = takenTiles(game);
  for (int tries = 0; tries < kTriesPerTile; ++tries) {
    const Tile tile{game.random.integer(area.first.x, area.last.x), game.random.integer(area.first.y, area.last.y)};
    if (suits(game, taken, tile, placing)) return tile;
  }
  return std::nullopt;
}

/// Every tile of the map in turn, from one at random: for a map so full that tries at random no longer find one.
std::optional<Tile> anyFreeTile(Game& game, Placing placing) {
  constexpr int kTiles = Tile::kColumns * Tile::kRows;
  TakenTiles& taken = takenTiles(game);
  // A walk that found nothing is remembered for its kind of placing, which spares the next search
  // the whole map.
  if (taken.isFull(static_cast<int>(placing))) return std::nullopt;
  const int start = game.random.integer(0, kTiles - 1);
  for (int step = 0; step < kTiles; ++step) {
    // Wraps round at the end, so that each tile comes up once. With 100 columns, index 250 would
    // be column 50 of row 2.
    const int index = (start + step) % kTiles;
    if (const Tile tile{index % Tile::kColumns, index / Tile::kColumns}; suits(game, taken, tile, placing)) return tile;
  }
  taken.markFull(static_cast<int>(placing));
  return std::nullopt;
}

void fillUp(Game& game, const District& district) {
  const bool seenBefore = district.nextStock != 0;
  std::vector<Site> uncounted = sitesIn(game, district.area());
  for (const Reply stock : game.balance("world.districtStock")) {
    const auto kind = stock["kind"].as<SiteKind>();
    const auto ids = stock["ids"].list<DataId>();
    for (const int level : stock["levels"].list<int>()) {
      // Each level in the list claims one standing site, which is then struck off. With levels 1,
      // 1 and 2 and one site of level 1, the first is met and the other two are spawned. Sites
      // beyond the stock are left alone, and a gap without a free tile waits for a later restock.
      const auto standing = std::ranges::find_if(uncounted, [&](const Site& site) {
        return site.kind == kind && site.level == level && std::ranges::count(ids, site.dataId) > 0;
      });
      if (standing != uncounted.end()) {
        uncounted.erase(standing);
      } else if (const auto tile = freeTileIn(game, district.area(), Placing::Site)) {
        const Site& site = spawn(game, *tile, kind, ids[game.random.integer(0, std::ssize(ids) - 1)], level);
        if (seenBefore) announceSite(game, site, SiteChange::Appeared);
      }
    }
  }
}

Json::Value schoolRow(User& user) {
  constexpr int kIdle = 0;
  constexpr int kShielded = 0;
  constexpr int kUnshielded = -1;
  const Profile& profile = user.profile;
  const Json::Value defaultCostume = row(0, 0, 0, 0);
  return row(user.id, profile.x, profile.y, kIdle, profile.nickname, profile.level, profile.ability, defaultCostume,
             profile.leaderDataId, guildName(user.game, profile.guild), isShielded(user) ? kShielded : kUnshielded);
}

}  // namespace

// Null for an empty tile and for another kind alike. `siteAt` refuses the two with different
// codes.
Site* findSite(Game& game, Tile tile, SiteKind kind) {
  Site* site = game.store.find<Site>(tile.x, tile.y);
  return site && site->kind == kind ? site : nullptr;
}

Site& siteAt(Game& game, Tile tile, SiteKind kind) {
  Site& site = require(game.store.find<Site>(tile.x, tile.y), ResultCode::EmptyTile);
  require(site.kind == kind, ResultCode::NotAvailabelMapObject);
  return site;
}

// Returns copies, so `fillUp` can spawn sites while it works through the list.
std::vector<Site> sitesIn(Game& game, const Area& area) {
  return game.store.copies<Site>("x BETWEEN ? AND ? AND y BETWEEN ? AND ? ORDER BY x, y", area.first.x, area.last.x,
                                 area.first.y, area.last.y);
}

// The `dataId` of a field's site is this resource kind, not the id of the table row.
const DataCollectResource& fieldData(const Game& game, int resourceKind, int level) {
  for (const DataCollectResource& field : game.tables.all<DataCollectResource>()) {
    if (field.resourceKind == resourceKind && field.resourceVariant == level) return field;
  }
  throw std::logic_error{fmt::format("No field of kind {} and level {}", resourceKind, level)};
}

bool isShielded(User& user) {
  return activeBuff(user, ConsumeType::Shield) != nullptr;
}

bool isTaken(Game& game, Tile tile) {
  return findFort(game, tile) || game.store.find<Site>(tile.x, tile.y);
}

bool isFree(Game& game, Tile tile) {
  return game.city().isOpen(tile) && !isTaken(game, tile);
}

std::optional<Tile> findFreeTileNear(Game& game, Tile centre, int columns, Placing placing) {
  if (takenTiles(game).isFull(static_cast<int>(placing))) return std::nullopt;
  // Each round adds a column to either side, with five rows to two columns: 3 columns go with 7
  // rows, 4 with 10.
  for (; columns < Tile::kColumns; ++columns) {
    if (const auto tile = freeTileIn(game, Area{centre, centre}.grownBy(columns, columns * 5 / 2), placing)) {
      return tile;
    }
  }
  return anyFreeTile(game, placing);
}

Tile freeTileNear(Game& game, Tile centre, int columns, Placing placing) {
  const auto tile = findFreeTileNear(game, centre, columns, placing);
  if (!tile) refuse(ResultCode::NotAvailableTile);
  return *tile;
}

void restock(Game& game, const Area& area) {
  // An area from x -20 to 20 touches columns 0 and 1. Without the lower bound, -20 / 16 would ask
  // for a column -1.
  for (int column = std::max(area.first.x, 0) / kDistrictColumns; column <= area.last.x / kDistrictColumns; ++column) {
    for (int line = std::max(area.first.y, 0) / kDistrictRows; line <= area.last.y / kDistrictRows; ++line) {
      District& district = game.store.get<District>(column, line);
      if (game.now < district.nextStock) continue;
      fillUp(game, district);
      // Set after the filling, because `fillUp` reads the old value to tell a first visit, whose
      // sites are not announced.
      district.nextStock = game.now + game.balance("world.restockSeconds").as<int>();
    }
  }
}

// Does not check the tile: the caller must have found it free.
Site& spawn(Game& game, Tile tile, SiteKind kind, DataId dataId, int level) {
  const int amount = kind == SiteKind::Field ? fieldData(game, dataId, level).resourceValue6 : Site::kFullHealth;
  game.store.memo<TakenTiles>().mark(tile, markOf(kind));
  return game.store.add(Site{tile.x, tile.y, kind, dataId, level, amount});
}

void removeSite(Game& game, const Site& site, SiteChange how) {
  announceSite(game, site, how);
  game.store.memo<TakenTiles>().mark(site.tile(), TakenTiles::Mark::Free);
  // Comes last, since `site` may be the stored row itself and the lines above still read it.
  game.store.erase(site);
}

void placeSchool(User& user, Tile tile) {
  constexpr int kArrives = 1;
  TakenTiles& taken = user.store.memo<TakenTiles>();
  // The old site goes before the new one comes, so a move onto the same tile leaves it marked and
  // standing.
  if (const Site* old = findSite(user.game, homeOf(user), SiteKind::School)) {
    taken.mark(old->tile(), TakenTiles::Mark::Free);
    user.store.erase(*old);
  }
  taken.mark(tile, TakenTiles::Mark::School);
  user.store.add(Site{.x = tile.x, .y = tile.y, .kind = SiteKind::School, .user = user.id});
  user.profile.x = tile.x;
  user.profile.y = tile.y;
  // A rival moves in only as the world is made.
  if (user.profile.rival) return;
  // `schoolRow` takes the coordinates from the profile, so the profile has to be changed first.
  user.game.pushWorld(PushType::WorldObjectInfo, row(SiteKind::School, SchoolChange::Moved, kArrives, schoolRow(user)));
}

void moveOffBlockedGround(Game& game) {
  const std::vector<March> marches = game.store.copies<March>("1");
  const auto awaited = [&](Tile tile) { return std::ranges::count(marches, tile, &March::target) > 0; };
  for (const Site& site : game.store.copies<Site>("1 ORDER BY x, y")) {
    // A march knows its target by the tile, so what one is heading for stays where it is. A school
    // also stays while its owner has a march of any kind.
    if (game.city().isOpen(site.tile()) || awaited(site.tile())) continue;
    if (site.kind == SiteKind::School) {
      User& owner = game.user(site.user);
      if (std::ranges::count(marches, owner.id, &March::owner) == 0)
        placeSchool(owner, freeTileNear(game, site.tile(), 1, Placing::School));
      continue;
    }
    const Tile tile = freeTileNear(game, site.tile(), 1, Placing::Site);
    // Sites are keyed by their tile, so a move is an erase and an add. The copy keeps the level,
    // amount and user.
    Site moved = site;
    moved.x = tile.x;
    moved.y = tile.y;
    game.store.memo<TakenTiles>().mark(site.tile(), TakenTiles::Mark::Free);
    game.store.memo<TakenTiles>().mark(tile, markOf(site.kind));
    game.store.erase(site);
    game.store.add(moved);
  }
}

Json::Value siteRow(Game& game, const Site& site) {
  switch (site.kind) {
    case SiteKind::School: return schoolRow(game.user(site.user));
    case SiteKind::Boss: return row(site.x, site.y, site.dataId, site.level, site.amount, 0);
    case SiteKind::Field:
      return row(site.x, site.y, site.dataId, fieldData(game, site.dataId, site.level).id, site.level, site.amount,
                 site.user);
    default: return row(site.x, site.y, site.dataId, site.level);
  }
}

void announceSite(Game& game, const Site& site, SiteChange change) {
  // A boss is pushed in another order than `siteRow` gives: its id comes first and the closing 0
  // is left out.
  const Json::Value pushed =
      site.kind == SiteKind::Boss ? row(site.dataId, site.x, site.y, site.level, site.amount) : siteRow(game, site);
  game.pushWorld(PushType::WorldObjectInfo, row(site.kind, change, pushed));
}

// The meaning of `value` depends on `change`: after a battle it says whether the school held.
void announceSchool(User& user, SchoolChange change, int value, const std::string& text) {
  const Json::Value school = row(user.id, user.profile.x, user.profile.y, text);
  user.game.pushWorld(PushType::WorldObjectInfo, row(SiteKind::School, change, value, school));
}

}  // namespace server
