/*
 * Fills the details of another player or guild from reply rows; cards and jewels are cleared
 * first, so reloading never mixes two players.
 */
#include "net/requests/account/other_details.h"

void sOtherPlayerDetail::CardPassing(Reply rows) {
  cards.clear();
  for (const Reply row : rows) cards.push_back({row[0].as<DataId>(), row[1].as<int>()});
}

void sOtherPlayerDetail::JewelPassing(Reply rows) {
  jewels.clear();
  for (const Reply row : rows) jewels.push_back(row[0].as<DataId>());
}

void sOtherGuildDetail::Passing(Reply row) {
  row.readInto(name, ability, level, masterName, memberCount);
}
