#include "player/game_db/rank_data.h"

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

void sGuildRankData::GuildRank(Reply list) {
  rows.clear();
  for (const Reply row : list) rows.emplace_back().Passing(row);
}
