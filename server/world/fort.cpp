/*
 * Answers where the forts lie, who holds them and which armies belong to them, and builds the rows
 * and the push that show this to clients. The ground comes from the occupation table, while the
 * holder comes from the stored Occupation, whose absence means a free fort. A garrison is not kept
 * as a list: it is queried each time from the marches, by errand, subject and leg.
 */
#include "server/world/fort.h"

#include "server/guild/guild.h"
#include "server/world/city.h"
#include "server/world/march_rows.h"

namespace server {
namespace {

// Drops the fraction, so 12.9 becomes 12.
Tile toTile(glm::vec2 point) {
  return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

/// [guild name, leader, leader's name, leader's character]
Json::Value holderValues(Game& game, const Occupation* occupation) {
  // A free fort gives the same four columns with empty values, so the row keeps its length.
  if (!occupation) return row("", 0, "", 0);
  const Profile& leader = game.user(occupation->leader).profile;
  return row(guildName(game, occupation->guild), leader.id, leader.nickname, leader.leaderDataId);
}

Json::Value defenderRow(Game& game, const March& march) {
  User& owner = game.user(march.owner);
  return row(owner.id, owner.profile.leaderDataId, owner.profile.nickname, march.kind(), owner.profile.x,
             owner.profile.y, march.seconds, game.secondsUntil(march.end), musterCardRows(owner, march.army.cards),
             soldierRows(march.army.soldiers));
}

}  // namespace

Area groundsOf(const DataOccupation& fort) {
  return Area::spanning(toTile(fort.areaStart), toTile(fort.areaEnd));
}

Tile centreOf(const DataOccupation& fort) {
  return toTile(fort.areaCenter);
}

// Goes through the forts in table order, and the first whose grounds hold the tile is taken.
const DataOccupation* findFort(const Game& game, Tile tile) {
  for (const DataOccupation& fort : game.tables.all<DataOccupation>()) {
    if (groundsOf(fort).contains(tile)) return &fort;
  }
  return nullptr;
}

const DataOccupation& fortData(const Game& game, DataId fort) {
  return require(game.tables.probe<DataOccupation>(fort), ResultCode::NotFoundSchool);
}

// Homeward legs are not matched, so an army drops out of the garrison once it is on its way back.
std::vector<March*> garrisonOf(Game& game, DataId fort) {
  return game.store.where<March>("errand = ? AND subject = ? AND leg IN (?, ?) ORDER BY id", Errand::Garrison, fort,
                                 Leg::Outbound, Leg::Staying);
}

std::vector<March*> standingIn(Game& game, DataId fort) {
  // Filtering keeps the order by id, so the front is still the oldest; leaveFort picks a new
  // leader by that.
  auto garrison = garrisonOf(game, fort);
  std::erase_if(garrison, [](const March* march) { return march->isMoving(); });
  return garrison;
}

Json::Value fortRow(Game& game, const DataOccupation& fort) {
  const Occupation* occupation = game.store.find<Occupation>(fort.id);
  const auto [x, y] = centreOf(fort);
  return joined(row(x, y, fort.id, occupation != nullptr, occupation ? occupation->guild : 0),
                holderValues(game, occupation));
}

Json::Value occupationRow(Game& game, const Occupation& occupation) {
  const auto garrison = garrisonOf(game, occupation.fort);
  const auto [x, y] = centreOf(fortData(game, occupation.fort));
  const Profile& leader = game.user(occupation.leader).profile;
  return row(occupation.fort, cardCount(garrison), leader.id, leader.nickname, guildName(game, occupation.guild),
             occupation.guild, x, y, leader.leaderDataId, occupation.period, game.secondsUntil(occupation.end),
             rows(garrison, [&](const March& march) { return defenderRow(game, march); }));
}

void announceFort(Game& game, const DataOccupation& fort) {
  const Occupation* occupation = game.store.find<Occupation>(fort.id);
  const auto [x, y] = centreOf(fort);
  // Unlike fortRow, the push leaves out the guild's id between the held flag and the names.
  const Json::Value pushed = joined(row(x, y, fort.id, occupation != nullptr), holderValues(game, occupation));
  game.pushWorld(PushType::WorldObjectInfo, row(SiteKind::Fort, SiteChange::Altered, pushed));
}

}  // namespace server
