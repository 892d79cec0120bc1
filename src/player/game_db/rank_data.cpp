/*
 * Fills the ranking rows of players and guilds from server replies, matching values to fields by
 * position alone.
 */
#include "player/game_db/rank_data.h"

#include "common/util/calendar.h"

void sPlayerRank::Passing(Reply row) {
  row.readInto(userId, level, representChar, nickname, guildName, ability);
}

void sPlayerRankData::PlayerRank(Reply list) {
  rows.clear();
  for (const Reply row : list) rows.emplace_back().Passing(row);
}

void sGuildRank::Passing(Reply row) {
  row.readInto(guildId, level, masterName, name, emblem[0], emblem[1], emblem[2], ability);
}

void sGuildRankData::MyGuildRank(Reply values) {
  // Only the player's own guild rank stamps the time; GuildRank replaces the rows and leaves it as
  // it was.
  requestTime = getClock();
  values.readInto(myRank, myAbility, myEmblem[0], myEmblem[1], myEmblem[2]);
}

void sGuildRankData::GuildRank(Reply list) {
  rows.clear();
  for (const Reply row : list) rows.emplace_back().Passing(row);
}
