/*
 * Works out from the values passed in whether a guild is collecting, ready for its next level or
 * levelling up, and how far its experience has come. Nothing is stored between calls.
 */
#include "guild/model/guild_level_up.h"

#include "data/records/guild.h"
#include "net/requests/guild/guild_records.h"

bool canRaiseGuildLevel(const Guild_Member* viewer) {
  return viewer && (viewer->nGrade == GuildGrade::SubMaster || viewer->nGrade == GuildGrade::Master);
}

GuildLevelUpState guildLevelUpState(bool levelUpRunning, int experience, const DataGuild* level,
                                    const Guild_Member* viewer) {
  // This outranks a running level-up, so a viewer without a record never sees Running.
  if (!viewer) return GuildLevelUpState::Collecting;
  if (levelUpRunning) return GuildLevelUpState::Running;
  // With a need of 1000 and 1200 collected, a master gets Ready and a normal member still gets
  // Collecting.
  if (level && level->guildExp > 0 && experience >= level->guildExp && canRaiseGuildLevel(viewer))
    return GuildLevelUpState::Ready;
  return GuildLevelUpState::Collecting;
}

float guildExperiencePercent(int experience, const DataGuild* level) {
  if (!level || level->guildExp <= 0) return 0;
  // The result is not capped: 1500 toward a need of 1000 gives 150.
  return static_cast<float>(experience) / static_cast<float>(level->guildExp) * 100.0f;
}
