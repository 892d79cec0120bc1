#pragma once

#include <span>
#include <string>

#include "engine/scene/geometry.h"

// The numbers that the march popups show before a march leaves. Each is what the server then charges or takes.

/// "01:05" of whole minutes and seconds; "00:00" for a negative time.
[[nodiscard]] std::string travelTimeText(int seconds);

/// From the player's school, or on the tutorial map from its starting tile.
[[nodiscard]] int travelSecondsFromHome(engine::Vec2 target);

/// "Bonus 15%" of the march speed bonus, which is only shown.
[[nodiscard]] std::string speedBonusText();

/// One attack on a boss of that level, lowered by the raid bonus. A level past the price list pays its last price.
[[nodiscard]] int bossAttackCost(int level);

/// How many attacks that much world energy pays for; a cost of 0 stands for one.
[[nodiscard]] int affordableAttacks(int64_t energy, int cost);

/// One attack on a monster of that level.
[[nodiscard]] int monsterAttackCost(int level);

/// The highest monster level that the player may attack, as shown.
[[nodiscard]] int attackableMonsterLevel();

/// What the cards of those grades carry away from a field of that resource kind. Grades above 6 carry as 6.
[[nodiscard]] int gatheringEstimate(int resourceKind, std::span<const int> grades);
