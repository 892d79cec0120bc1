/*
 * Declares the function that adds the mail popups to the lobby's screens.
 */
#pragma once

struct LobbyScreens;

void registerMailScreens(LobbyScreens& screens);
