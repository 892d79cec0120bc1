/*
 * Declares the hook that adds the tutorial's map to the lobby's screens.
 */
#pragma once

struct LobbyScreens;

void registerWorldTutorialScreens(LobbyScreens& screens);
