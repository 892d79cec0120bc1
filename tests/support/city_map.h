#pragma once

#include <chrono>

class GameWorldTileMap;
class Player;

/// How long the lobby takes to change its view, with the effect that covers the change.
inline constexpr std::chrono::milliseconds kViewChange{2500};

/// Taps the HUD's city button and waits until the city map shows; throws a `DriverError` if it does not.
GameWorldTileMap& openCityMap(Player& player);
