/*
 * Declares the one function that enters the card screens into LobbyScreens.
 */
#pragma once

struct LobbyScreens;

void registerCardScreens(LobbyScreens& screens);
