#pragma once

#include "registry/school_npc.h"
#include "support/player.h"

class GameSchoolNpcButtonPopup;

/// Scrolls the school until the member of staff stands in view, touches them and gives the ring that opens.
GameSchoolNpcButtonPopup& openRing(Player& player, SchoolNpc npc);
/// Taps the ring's button at that position, from 1, and waits for the popup's pop-in.
void press(Player& player, GameSchoolNpcButtonPopup& ring, int position);
/// Opens that screen from the member of staff's ring, by the ring's button that leads to it; throws when none does.
void openFromRing(Player& player, SchoolNpc npc, PopupId popup);
