#pragma once

#include "player/cards/card_list.h"

/// The best card of a summon: the highest rarity, and among those the highest grade; the earlier one of a full tie.
/// Its index, or 0 for an empty list.
[[nodiscard]] size_t bestCardIndex(const CardList& cards);
/// Moves the best card to the end, where it lies at the bottom of the pile and is dealt to the last place.
void moveBestToEnd(CardList& cards);
