#pragma once

struct DataGuild;
struct Guild_Member;

/// Where the guild stands with its next level, as the main page shows it.
enum class GuildLevelUpState {
  Collecting = 0,  ///< The members donate toward the level's need.
  Ready = 1,       ///< The need is met, and the viewer may start the level-up.
  Running = 2,     ///< The level-up runs, or has run and waits to be completed.
};

/// Without the viewer's member record it is `Collecting`. A level without a row can never be `Ready`.
[[nodiscard]] GuildLevelUpState guildLevelUpState(bool levelUpRunning, int experience, const DataGuild* level,
                                                  const Guild_Member* viewer);

/// Whether the viewer's grade lets them start and complete the guild's level-up.
[[nodiscard]] bool canRaiseGuildLevel(const Guild_Member* viewer);

/// The share of the level's need that the experience fills, in percent; 0 for a need of 0 or a missing row.
[[nodiscard]] float guildExperiencePercent(int experience, const DataGuild* level);
