/*
 * Reads both sides of a battle report, from single cards and soldier groups up to whole musters.
 * The outer records call the `Parsing` of the inner ones, then build totals and lookups from the
 * results. Totals and lists grow by adding, so a record should be parsed once, starting from its
 * default state.
 */
#include "mail/model/report_sides.h"

#include <fmt/format.h>

#include <algorithm>

#include "mail/model/report_reading.h"

using report::addTo;
using report::records;

namespace {

enum class ClassCount { Soldiers, Groups };

void readSoldiers(sPostSoldiers& side, Reply groups, ClassCount counting) {
  for (const Reply row : groups) {
    auto& group = side.groups.emplace_back();
    row.readInto(group.id, group.soldierClass, group.count, group.power, group.owner);
    addTo(side.count, group.count);
    addTo(side.power, group.power);
    // A class outside the array is left out of `perClass` only; its soldiers are already in the
    // totals and in `groups`.
    if (group.soldierClass < 0 || group.soldierClass >= kAttributeCount) continue;
    // Two groups of 300 and 200 in one class add 500 when counting soldiers, but 2 when counting
    // groups.
    addTo(side.perClass[group.soldierClass], counting == ClassCount::Soldiers ? group.count : 1);
  }
  // Moves the groups, so indexes into them may be taken only after this. Groups with equal ids
  // keep the order in which they came.
  std::ranges::stable_sort(side.groups, {}, &sPostSoldierInfo::id);
}

}  // namespace

void sPostCard::Parsing(Reply row) {
  row.readInto(cardId, charType, attribute, grade, level, exp, reinforce);
}

void sPostBattleDeck::Parsing(Reply row) {
  sPostCard::Parsing(row);
  state = row[7].as<CardState>();
  battlePoint = row[8].as<int64_t>();
}

void sPostBattleLineDeck::Parsing(Reply cards, Reply injured) {
  deck = records<sPostBattleDeck>(cards);
  for (const auto& card : deck) addTo(battlePoint, card.battlePoint);
  injuredCards = injured.list<CardId>();
  for (const CardId id : injuredCards) {
    // An injured id that is not in the deck marks nothing but stays in `injuredCards`.
    const auto card = std::ranges::find(deck, id, &sPostBattleDeck::cardId);
    if (card != deck.end()) card->injured = true;
  }
}

void sPostBattleSoldier::Parsing(Reply soldiers) {
  readSoldiers(*this, soldiers[0], ClassCount::Soldiers);
  for (const Reply injury : soldiers[1][1]) {
    const auto [id, hurt] = injury.as<DataId, int>();
    addTo(injured, hurt);
    // Searches from the back, so if an id occurs twice the last group gets the injuries. The
    // side's total counts them even when no group matches.
    const auto group = std::ranges::find(groups.rbegin(), groups.rend(), id, &sPostSoldierInfo::id);
    if (group != groups.rend()) group->injured = hurt;
  }
}

std::string sPostMultySoldier::key(UserId owner, DataId soldier) {
  // The underscore keeps pairs apart: owner 1 with soldier 23 and owner 12 with soldier 3 would
  // otherwise both give "123".
  return fmt::format("{}_{}", owner, soldier);
}

void sPostMultySoldier::Parsing(Reply soldiers) {
  readSoldiers(*this, soldiers[0], ClassCount::Groups);
  // Stores indexes rather than pointers, so the map still holds when the whole record is copied.
  for (size_t at = 0; at < groups.size(); ++at) byKey[key(groups[at].owner, groups[at].id)] = at;
  for (const Reply injury : soldiers[1]) {
    const auto [id, hurt, owner] = injury.as<DataId, int, UserId>();
    addTo(injured, hurt);
    const auto found = byKey.find(key(owner, id));
    if (found != byKey.end()) groups[found->second].injured = hurt;
  }
}

const sPostSoldierInfo* sPostMultySoldier::group(UserId owner, DataId soldier) const {
  const auto found = byKey.find(key(owner, soldier));
  // Points into `groups`, so it is valid only while this record lives and its groups are
  // unchanged.
  return found == byKey.end() ? nullptr : &groups[found->second];
}

void sPostPlayer::Parsing(Reply row) {
  row.readInto(userId, nickname, guildName);
  tile = report::tileAt(row, 3);
  representChar = row[5].as<DataId>();
  ability = row[6].as<int64_t>();
}

void sPostDetailBattleUserInfo::Parsing(Reply side) {
  sPostPlayer::Parsing(side);
  battlePoint = side[7].as<int64_t>();
  line.Parsing(side[8], side[9]);
  worldAffects = records<sPostBuff>(side[10]);
  buffs = records<sPostBuff>(side[11]);
  soldiers.Parsing(side[12]);
}

void sPostDetailMainGathering::Parsing(Reply row) {
  sPostPlayer::Parsing(row);
  cards = row[7].list<CardId>();
}

void sPostDetailGatheringSupport::Parsing(Reply row) {
  row.readInto(id, nickname);
  cards = row[2].list<CardId>();
}

void sPostDetailGatheringInfo::Parsing(Reply side) {
  leader.Parsing(side[0]);
  supporters = records<sPostDetailGatheringSupport>(side[1]);
  for (int line = 0; line < kLineCount; ++line) lines[line].Parsing(side[2][line][0], side[2][line][1]);
  worldAffects = records<sPostBuff>(side[3]);
  buffs = records<sPostBuff>(side[4]);
  soldiers.Parsing(side[5]);

  // Must follow the lines, whose cards it gathers with their injuries already marked, and precede
  // `getSupportCharUID`, which searches the gathered cards.
  setContainer();
  for (auto& supporter : supporters) supporter.charType = getSupportCharUID(supporter.id);
  setAllBattlePoint();
}

DataId sPostDetailGatheringInfo::getSupportCharUID(uint32_t id) const {
  const auto card = cards.find(id);
  return card == cards.end() ? -1 : card->second.charType;
}

void sPostDetailGatheringInfo::setContainer() {
  for (const auto& line : lines) {
    for (const auto& card : line.deck) {
      // Keeps the first card of a repeated id, while the count per attribute below takes in each
      // one.
      cards.emplace(card.cardId, card);
      if (toIndex(card.attribute) < cardsPerAttribute.size()) ++cardsPerAttribute[toIndex(card.attribute)];
    }
  }
}

void sPostDetailGatheringInfo::setAllBattlePoint() {
  for (const auto& line : lines) addTo(battlePoint, line.battlePoint);
}

void sPostDetailInfo30::Parsing(Reply sides) {
  attacker.Parsing(sides[0]);
  defender.Parsing(sides[1]);
}
