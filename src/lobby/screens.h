/*
 * Declares the call that ties the lobby's screens to their ids.
 */
#pragma once

struct LobbyScreens;

void registerLobbyScreens(LobbyScreens& screens);
