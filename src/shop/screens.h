/*
 * Declares the one call that registers the shop's screens with the lobby.
 */
#pragma once

struct LobbyScreens;

void registerShopScreens(LobbyScreens& screens);
