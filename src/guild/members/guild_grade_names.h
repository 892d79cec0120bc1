#pragma once

#include <string>

enum class GuildGrade;

/// The grade's name in the player's language; a grade outside the four has none.
[[nodiscard]] std::string guildGradeName(GuildGrade grade);
