#pragma once

#include <chrono>
#include <vector>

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

/// A name plate of the city map as it shows on the screen, with the figure that it names.
struct CityPlate {
  engine::Rect box;
  /// Where the figure stands on the screen, and where its plate stands when nothing is in the way.
  engine::Vec2 figure;
  engine::Vec2 home;
};

/// The plates that show now, wholly or partly on the screen.
[[nodiscard]] std::vector<CityPlate> cityPlates(const GameWorldTileMap& map, engine::Size frame);
/// What the lobby draws over the map: the boxes of its buttons, the minimap among them, and of the top bar.
[[nodiscard]] std::vector<engine::Rect> cityMapCovers(const Player& player);
