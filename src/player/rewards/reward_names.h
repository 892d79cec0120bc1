#pragma once

#include <span>
#include <string>

#include "player/rewards/game_reward.h"

/// What a reward is called: the own name of a consumable, dish, ingredient, jewel or card, or else its type's.
[[nodiscard]] std::string rewardName(eReward type, int kind);

/// A reward as the tables write it: for a currency the first number is the amount, for anything else the kind.
[[nodiscard]] sGameReward tableReward(eReward type, int first, int second);

/// "Egg x3", "Gems x500"; a card by its name alone.
[[nodiscard]] std::string rewardLine(const sGameReward& reward);

/// Each kind once, with its counts summed, in the order of first appearance: "Energy x10, Egg x3".
[[nodiscard]] std::string rewardsLine(std::span<const sGameReward> rewards);
