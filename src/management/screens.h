/*
 * Declares the call that registers the management popups with the lobby.
 */
#pragma once

struct LobbyScreens;

void registerManagementScreens(LobbyScreens& screens);
