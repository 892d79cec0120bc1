#include "server/guild/guild.h"
#include "server/items/items.h"
#include "server/world/city.h"
#include "server/world/city_ground.h"
#include "server/world/world_rules.h"

// Where schools stand: at first, and after a move.
namespace server {
namespace {

Tile downtown(const Game& game) {
  const auto [x, y] = game.balance("world.downtown").as<int, int>();
  return {x, y};
}

/// Players start in the middle of downtown, among the weakest rivals; the stronger a rival, the further out it may be.
void settle(Game& game, const AccountCreated& created) {
  User& user = created.user;
  const int columns = game.balance("world.settleColumns").as<int>() +
                      user.profile.level / game.balance("world.levelsPerColumn").as<int>();
  // On a map so full that no school can stand apart from the others, a newcomer still gets a place, beside one.
  const auto apart = findFreeTileNear(game, downtown(game), columns, Placing::School);
  placeSchool(user, apart ? *apart : freeTileNear(game, downtown(game), columns, Placing::Anything));
  if (user.profile.rival) return;

  // Gifts of the map, which a full one goes without.
  for (const Reply welcome : game.balance("world.welcomeSites")) {
    const auto [kind, dataId, level] = welcome.as<SiteKind, DataId, int>();
    const int columns = game.balance("world.welcomeColumns").as<int>();
    if (const auto tile = findFreeTileNear(game, homeOf(user), columns, Placing::Site)) {
      announceSite(game, spawn(game, *tile, kind, dataId, level), SiteChange::Appeared);
    }
  }
}

/// Returns the reply: the school's new position row.
Json::Value moveSchool(User& user, Tile tile) {
  require(user.store.count<March>("owner = ?", user.id) == 0, ResultCode::IsMovingWorldMap);
  require(!isTaken(user.game, tile), ResultCode::AlreadyExistsMapObject);
  require(user.game.city().isOpen(tile), ResultCode::NotAvailableTile);
  placeSchool(user, tile);
  announceSchoolMoved(user);
  return row(row(tile.x, tile.y, 0, 0));
}

Tile anywhereInTown(Game& game) {
  return freeTileNear(game, downtown(game), game.balance("world.randomMoveColumns").as<int>(), Placing::School);
}

Json::Value moveToTile(User& user, const Args& args) {
  spendConsumable(user, ConsumeType::AvataReposition);
  return moveSchool(user, Tile::from(args, "x", "y"));
}

Json::Value moveAtRandom(User& user, const Args& /*args*/) {
  spendConsumable(user, ConsumeType::AvataRepositionRandom);
  return moveSchool(user, anywhereInTown(user.game));
}

void transfer(Game& game, const SchoolTransferred& transferred) {
  const Tile wish{transferred.x, transferred.y};
  moveSchool(transferred.user, wish == Tile{} ? anywhereInTown(game) : wish);
}

}  // namespace

void addSchoolMoveRules(RuleBook& rules) {
  rules.on<AccountCreated>(settle);
  rules.on<SchoolTransferred>(transfer);
  rules.command(CommandId::WorldAvatarReposition, moveToTile);
  rules.command(CommandId::WorldAvatarRandomReposition, moveAtRandom);
}

}  // namespace server
