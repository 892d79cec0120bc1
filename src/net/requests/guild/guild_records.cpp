/*
 * Fills reward box and help request records from reply rows, and fixes each box's end on the
 * game's clock.
 */
#include "net/requests/guild/guild_records.h"

#include "common/util/calendar.h"

void Guild_Reward::SetRewardInfo(Reply row) {
  row.readInto(nRewardUid, nKind, nState, nRemainTime);
  nEndTime = getClock() + nRemainTime;
  row[4].readInto(nRewardType, nRewardKind, nRewardAmount);
}

void Guild_Support::Msg_Support(Reply row) {
  nIndex = row[1].as<int>();
  nKind = row[2].as<Kind>();
  nUid = row[4].as<UserId>();
}
