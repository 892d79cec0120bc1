#pragma once

#include <vector>

class GameItem;

/// Cards that the inventory owns. In a deck, null is an empty slot.
using CardList = std::vector<GameItem*>;
