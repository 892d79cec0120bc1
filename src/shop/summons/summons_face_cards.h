#pragma once

#include "cards/widgets/full/char_select_cards.h"
#include "cards/widgets/full/list_item_cards.h"

/// The face of a summoned character.
class GameSummonsCharCard : public GameCharSelectCardBtnUI {};

/// The face of a summoned piece of equipment.
class GameSummonsItemCard : public ListItemBtn {};
