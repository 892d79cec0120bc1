/*
 * Unpacks scouting reports for players, back streets and schools from the sides part of a reply;
 * the result part is ignored. Each reader splits that part into its sections by position, copies
 * them into records, and then derives what the reply does not state, such as the scouting level or
 * the total power.
 */
#include "mail/model/recon_detail.h"

#include "mail/model/report_reading.h"

using report::records;
using report::tileAt;

namespace {

ReconLines readLines(Reply rows) {
  constexpr int kSecondLine = 5;
  constexpr int kThirdLine = 15;
  ReconLines lines;
  for (int index = 0; index < rows.size(); ++index) {
    const int line = index < kSecondLine ? 0 : index < kThirdLine ? 1 : 2;
    lines[line].emplace_back().Parsing(rows[index]);
  }
  return lines;
}

}  // namespace

void PostDetailRecon::read(Reply /*resultPart*/, Reply sidesPart) {
  const auto [who, deck, stock, takeable, buffs, army] = sidesPart.as<Reply, Reply, Reply, Reply, Reply, Reply>();
  who.readInto(target.nickname, target.representChar, target.guildName);
  target.tile = tileAt(who, 3);
  target.battlePoint = who[5].as<int64_t>();
  defenceDeck = records<sDefenceDeck>(deck);
  resources.Parsing(stock);
  loot.Parsing(takeable);
  defenceBuffs = records<sDefenceBuff>(buffs);
  soldiers = army.list<int>();

  // The tests run from the lowest level to the highest and each overwrites the last, so their
  // order matters. Loot without buffs gives 4 even if the stock is empty.
  if (!who.empty()) level = 1;
  for (const Reply card : deck) {
    // Element 1 is the grade. One card with a number there is enough for level 2.
    if (card[1].isNumber()) level = 2;
  }
  if (!stock.empty()) level = 3;
  if (!takeable.empty()) level = 4;
  if (!buffs.empty()) level = 5;
}

void PostBackStreetDetailRecon::read(Reply /*resultPart*/, Reply sidesPart) {
  const auto [place, defenders, prizes] = sidesPart.as<Reply, Reply, Reply>();
  info = {place[0].as<int>(), place[1].as<int>(), tileAt(place, 2), place[4].as<int64_t>()};
  lines = readLines(defenders);
  for (const Reply prize : prizes) {
    const auto [type, value] = prize.as<eReward, int>();
    rewards.push_back({type, value, value});
  }
}

void PostSchoolDetailRecon::read(Reply /*resultPart*/, Reply sidesPart) {
  const auto [place, defenders, army] = sidesPart.as<Reply, Reply, Reply>();
  school = {place[0].as<int>(), tileAt(place, 1), place[3].as<std::string>(), place[4].as<std::string>()};
  lines = readLines(defenders);
  soldiers = records<sSoldier>(army);
  for (const auto& line : lines) {
    for (const auto& card : line) report::addTo(totalPower, card.battlePoint);
  }
  for (const auto& soldier : soldiers) report::addTo(totalPower, soldier.power);
}
