/*
 * Packs each kind of breakdown line into a byte stream behind its type. A reader has to take the
 * values in the order written here, so a soldier line gives id, count, lost.
 */
#include "mail/reports/battle/soldier_cell_info.h"

SoldierCellInfo SoldierCellInfo::title(std::string_view text) {
  return {Type::Title, simple::mem_ostream::of(text)};
}

SoldierCellInfo SoldierCellInfo::attribute(int rock, int scissors, int paper) {
  return {Type::Attribute, simple::mem_ostream::of(rock, scissors, paper)};
}

SoldierCellInfo SoldierCellInfo::player(std::string_view name, bool ownSide) {
  return {Type::Player, simple::mem_ostream::of(name, ownSide)};
}

SoldierCellInfo SoldierCellInfo::soldier(DataId id, int count, int lost) {
  return {Type::Soldier, simple::mem_ostream::of(id, count, lost)};
}
