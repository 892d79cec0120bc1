#pragma once

struct LobbyScreens;

/// The popups that show what stands on a tile, and the bookmarks, the coordinates pad and the search.
void registerWorldTileScreens(LobbyScreens& screens);
