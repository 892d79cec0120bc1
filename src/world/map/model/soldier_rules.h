#pragma once

#include <span>

#include "registry/ids.h"

enum class WorldAffectType;
struct DataSolder;

// What soldiers are worth, and how many a deck can lead, with the player's world bonuses.

/// The battle point of that many soldiers of one kind.
[[nodiscard]] double soldierBattlePoint(const DataSolder& soldier, int count);

/// The grades of a deck's cards, added up. An id that names no card counts 0.
[[nodiscard]] int gradeSum(std::span<const CardId> deck);

/// A hundred soldiers for each grade, raised by `SoldierMoveNumPlus` for a march or `SoldierDefNumPlus` at home.
[[nodiscard]] int soldierLimit(int grades, WorldAffectType bonus);
