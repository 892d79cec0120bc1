#pragma once

struct LobbyScreens;

/// The popups that prepare marches from the tile's ring.
void registerWorldCommandScreens(LobbyScreens& screens);
