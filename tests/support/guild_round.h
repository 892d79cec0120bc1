#pragma once

#include "support/player.h"

/// Founds the guild "Robins", gives gold to it, and checks in for the day.
void foundAGuild(Player& player);
/// The check-in of the day, and the reward for those who checked in the day before.
void checkInAtTheGuild(Player& player);
/// A line on the guild's tab of the chat.
void chatInTheGuild(Player& player);
