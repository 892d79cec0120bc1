#pragma once

struct LobbyScreens;

/// The march list, a march's details, and the popups about a march on the map.
void registerWorldMarchScreens(LobbyScreens& screens);
