#pragma once

struct LobbyScreens;

/// Also registers the map's objects.
void registerWorldMapScreens(LobbyScreens& screens);
/// Fills in `worldMapHooks`: the makers of the map's objects and labels, and what pushes change on them.
void registerWorldMapObjects();
