#pragma once

#include "server/world/tile.h"

class OtherPlayer;
class Player;
namespace server {
class User;
}  // namespace server

/// Builds `rival`'s school four tiles east of `home` and sends its three strongest cards to attack there.
void marchFromNextDoor(const OtherPlayer& rival, server::Tile home);
/// The same, then waits until the player's arrival list shows the march.
void attackFromNextDoor(Player& player, const OtherPlayer& rival, server::Tile home);

/// Sets the player up as `beaAttacks` does: at level 20, with 40 boxers on guard at a school two tiles from Bea's.
void guardTheSchool(server::User& user);
/// Bea, whose school stands two tiles from the player's, attacks it with her cards and 30 boxers; the player, at level
/// 20 with 40 boxers on guard, signs in again first. Returns once the fight is over.
void beaAttacks(Player& player);
