#pragma once

#include <array>

#include "support/player.h"

/// The guild's first skill, which a guild of the first level can raise.
inline constexpr int kFirstGuildSkill = 1;

/// Founds the guild "Robins" from the HUD's guild button, as a player does, and leaves its main page open.
void foundTheGuild(Player& player);
/// Founds the guild "Robins", gives gold to it, and checks in for the day.
void foundAGuild(Player& player);
/// The check-in of the day, and the reward for those who checked in the day before.
void checkInAtTheGuild(Player& player);
/// A line on the guild's tab of the chat.
void chatInTheGuild(Player& player);
/// From the guild's main page, the guild materials that the city's monsters left go to the first skill, by the skills
/// page and its donation popup. Gives what the skill has been given of each material since its level began.
std::array<int, 5> giveMaterialsToASkill(Player& player);
/// What the first skill has been given, as the game knows it.
std::array<int, 5> firstSkillsMaterials();
