/*
 * Turns rows from the server into the plain records of the map's objects. The readers pass their
 * fields to `readInto` in the order of the row's columns, so the order of the arguments is the
 * format itself and must change only together with the server's.
 */
#include "world/map/model/world_records.h"

namespace {

constexpr std::array kDefaultParts{1001, 1002, 1003};
/// A push announces a boss that has only just appeared.
constexpr uint32_t kNewBossValue = 10800;

}  // namespace

engine::Vec2 readTile(Reply row, int first) {
  return {row[first].as<float>(), row[first + 1].as<float>()};
}

void CAvataData::SetAvataInfo(Reply row) {
  Reply partsRow;
  // The parts column is a row of its own, so it is taken out whole here and read by
  // `SetAvataParts` afterwards.
  row.readInto(userId, tile.x, tile.y, state, name, level, battlePower, partsRow, characterId, guildName, shield);
  SetAvataParts(partsRow);
}

void CAvataData::SetAvataParts(Reply row) {
  row.readInto(parts[0], parts[1], parts[2], partValue);
  // Each place has its own default: parts 0, 2005, 0 become 1001, 2005, 1003.
  for (std::size_t index = 0; index < parts.size(); ++index) {
    if (parts[index] == 0) parts[index] = kDefaultParts[index];
  }
}

void CAvataData::readPosition(Reply row) {
  row.readInto(tile.x, tile.y, state, positionValue);
}

void CAvataData::SetData(const CAvataData& other) {
  // The assignment below overwrites every field, so the flag has to be saved first.
  const bool keptFlag = nameChanged;
  *this = other;
  nameChanged = keptFlag;
}

void CBossData::SetMonsterInfo(Reply row) {
  row.readInto(tile.x, tile.y, bossId, level, hp, value);
}

void CBossData::SetMsgMonsterInfo(Reply row) {
  // The push names the boss before its tile and carries no value, so the value is filled in below.
  row.readInto(bossId, tile.x, tile.y, level, hp);
  value = kNewBossValue;
}

void CRssData::SetRssInfo(Reply row) {
  row.readInto(tile.x, tile.y, kind, dataId, level, reserve);
}

void CRssData::SetMyRssInfo(Reply row) {
  row.readInto(kind, dataId, level, reserve, extraValue, gatheringAmount);
}

void CMonsterData::read(Reply row) {
  row.readInto(tile.x, tile.y, monsterId, level);
}

void CBackStreetData::read(Reply row) {
  row.readInto(tile.x, tile.y, id, level);
}

void CFortData::SetFortInfo(Reply row) {
  row.readInto(tile.x, tile.y, occupationId, value, guildId, guildName, userId, playerName, characterId);
}

void CFortData::SetMsgFortInfo(Reply row) {
  row.readInto(tile.x, tile.y, occupationId, value, guildName, userId, playerName, characterId);
}
