#pragma once

#include "support/player.h"

// The player's cards, each round played once as a newcomer would, from the school by the HUD's management button.

/// A fighter at level 1 eats the food that the automatic choice picks, and goes up.
void levelAFighterWithFood(Player& player);
/// A fighter at level 1 is enchanted with the materials that the automatic choice picks: it succeeds or fails.
void enchantAFighter(Player& player);
/// A piece of the classroom set on the representative. A fighter of one star has one slot open: the second opens at
/// three stars, so the set's bonus waits for a later week.
void equipASet(Player& player);
/// How many pieces are worn.
[[nodiscard]] int worn();
