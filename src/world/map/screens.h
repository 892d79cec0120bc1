#pragma once

struct LobbyScreens;

void registerWorldMapScreens(LobbyScreens& screens);
