#pragma once

#include <cstdint>

#include "engine/scene/geometry.h"
#include "registry/school_npc.h"
#include "support/account.h"
#include "support/player.h"

class GameSchoolNpcButtonPopup;
class LobbyLayer;

/// Bare ground at 1280x720, clear of the staff and the HUD.
inline constexpr engine::Vec2 kYard{700, 160};

/// After the tutorial, with that much gold and red stone, every member of staff at level 1 and the president at 2.
Account staffedSchool(int64_t gold = 100000, int64_t redStones = 10000);
/// The lobby that the player stands in.
LobbyLayer& lobby(const Player& player);

/// Scrolls the school until the member of staff stands in view, touches them and gives the ring that opens.
GameSchoolNpcButtonPopup& openRing(Player& player, SchoolNpc npc);
/// Taps the ring's button at that position, from 1, and waits for the popup's pop-in.
void press(Player& player, GameSchoolNpcButtonPopup& ring, int position);
/// Opens that screen from the member of staff's ring, by the ring's button that leads to it; throws when none does.
void openFromRing(Player& player, SchoolNpc npc, PopupId popup);
