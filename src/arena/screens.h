#pragma once

struct LobbyScreens;

/// The arena's popups, its versus intro and its result screen.
void registerArenaScreens(LobbyScreens& screens);
