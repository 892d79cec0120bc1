#pragma once

/// The two screens that list groups of characters.
enum class ChemiMode { Synergy = 9, TeamSkill = 10 };
