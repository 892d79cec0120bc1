/*
 * Declares the single call that makes the battle's screens available.
 */
#pragma once

struct LobbyScreens;

void registerBattleScreens(LobbyScreens& screens);
