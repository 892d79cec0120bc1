#pragma once

#include <chrono>

#include "engine/scene/geometry.h"

class Account;
class GameWorldTileMap;
class Player;

/// How long the lobby takes to change its view, with the effect that covers the change.
inline constexpr std::chrono::milliseconds kViewChange{2500};

/// Taps the HUD's city button and waits until the city map shows; throws a `DriverError` if it does not.
GameWorldTileMap& openCityMap(Player& player);

/// Adds another player whose school stands on a free tile beside the player's own, and gives that tile.
engine::Vec2 addNeighbour(Player& player, const Account& account);
