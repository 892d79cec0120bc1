#pragma once

#include "server/world/tile.h"

class OtherPlayer;
class Player;

/// Builds `rival`'s school four tiles east of `home` and sends its three strongest cards to attack there, then waits
/// until the player's arrival list shows the march.
void attackFromNextDoor(Player& player, const OtherPlayer& rival, server::Tile home);
