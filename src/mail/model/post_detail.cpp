/*
 * Reads reports on battles, hunts, transports and collecting from the server's nested arrays.
 * `PostDetail::Parsing` takes the type and hands the next two parts to the subclass's `read`,
 * which passes them on to its members. Values are found by position alone and some slots are
 * passed over, so an index may change only together with the layout that the server sends.
 */
#include "mail/model/post_detail.h"

#include <algorithm>

#include "mail/model/report_reading.h"

using report::records;
using report::tileAt;

void PostDetail::Parsing(Reply detail) {
  type = detail[0].as<PostDetailType>();
  read(detail[1], detail[2]);
}

void sPostReward::Parsing(Reply row) {
  // The row is nested: [type, [id, count]].
  type = row[0].as<eReward>();
  row[1].readInto(id, count);
}

void sPostDetailResult::Parsing(Reply result) {
  outcome = result[0].as<int>();
  loot.Parsing(result[1]);
  result[2].readInto(attackerExp, defenderExp);
}

void PostDetailBattle::read(Reply resultPart, Reply sidesPart) {
  result.Parsing(resultPart);
  attacker.Parsing(sidesPart[0]);
  defender.Parsing(sidesPart[1]);
}

void PostDetailMassBattle::read(Reply resultPart, Reply sidesPart) {
  result.Parsing(resultPart);
  sides.Parsing(sidesPart);
}

void sPostAtkDeck::Parsing(Reply row) {
  // The base reads the card itself; slots 7 and 8 are what this row adds.
  sPostCard::Parsing(row);
  expGained = row[7].as<int>();
  battlePoint = row[8].as<int64_t>();
}

void sPostDetailMonsterInfo::Parsing(Reply row) {
  // Id and level are slots 0 and 1, slot 2 is not read, and the tile starts at slot 3.
  row.readInto(id, level);
  tile = tileAt(row, 3);
}

void sPostDetailBossInfo::Parsing(Reply row) {
  sPostDetailMonsterInfo::Parsing(row);
  health = row[5].as<int>();
}

// The body stands here and not in the header, so other sources cannot instantiate it by
// themselves; a call from one of them would need an explicit instantiation here.
template <class Enemy>
void sPostHunt<Enemy>::Parsing(Reply part) {
  enemy.Parsing(part[0]);
  deck = records<sPostAtkDeck>(part[1]);
  rewards = records<sPostReward>(part[4]);
}

void PostDetailRaid::read(Reply resultPart, Reply sidesPart) {
  cardExp = resultPart[0].as<int>();
  boss.Parsing(sidesPart);
}

void PostDetailMonster::read(Reply resultPart, Reply sidesPart) {
  cardExp = resultPart[0].as<int>();
  monster.Parsing(sidesPart);
}

void sPostDetailBackStreet::Parsing(Reply part) {
  const auto [info, decks] = part.as<Reply, Reply>();
  id = info[0].as<int>();
  tile = tileAt(info, 1);
  level = info[3].as<int>();
  cardIds = info[4].list<CardId>();
  // The decks are flattened into one list: decks of three and two cards give five. Cards and
  // battle points add to what is already there, so this expects a fresh struct.
  for (const Reply deck : decks) {
    for (const Reply row : deck) cards.emplace_back().Parsing(row);
  }
  for (const auto& card : cards) report::addTo(battlePoint, card.battlePoint);
}

void PostBackStreetDetailAttack::read(Reply resultPart, Reply sidesPart) {
  resultPart.readInto(outcome, cardExp);
  attacker.Parsing(sidesPart[0]);
  backStreet.Parsing(sidesPart[1]);
  rewards = records<sPostReward>(sidesPart[2]);
}

void sPostTransprot::Parsing(Reply row) {
  row.readInto(nickname, guildName, battlePoint, representChar);
  tile = tileAt(row, 4);
}

void PostDetailTransport::read(Reply resultPart, Reply sidesPart) {
  load.Parsing(resultPart);
  sender.Parsing(sidesPart[0]);
  receiver.Parsing(sidesPart[1]);
}

void sPostDetailCollectResult::Parsing(Reply result) {
  result[1].readInto(resourceKind, amount);
  cardExp = result[1][4].as<int>();
}

void sPostDetailCollectInfo::Parsing(Reply part) {
  fieldLevel = part[1][1].as<int>();
  tile = tileAt(part[1], 2);
  deck = records<sPostDetailCollectDeck>(part[2]);
  soldiers = records<sPostSoldierCount>(part[3]);
  // Rows with the same id keep the order in which they came.
  std::ranges::stable_sort(soldiers, {}, &sPostSoldierCount::id);
}

void PostDetailCollect::read(Reply resultPart, Reply sidesPart) {
  result.Parsing(resultPart);
  collector.Parsing(sidesPart);
}
