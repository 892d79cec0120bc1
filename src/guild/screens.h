#pragma once

struct LobbyScreens;

void registerGuildScreens(LobbyScreens& screens);
