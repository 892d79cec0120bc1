#pragma once

struct LobbyScreens;

/// Also fills in the guild popup's pages.
void registerGuildScreens(LobbyScreens& screens);
