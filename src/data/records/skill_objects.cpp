/*
 * Reads skill objects, whose columns differ by kind. The common columns come first and include the
 * kind, which picks the record type that reads the rest of the same row; the result is owned by
 * the object's `child`. The three mine types share two helpers for the columns they have in common
 * and read their own around them.
 */
#include "data/records/skill_objects.h"

#include "data/cells.h"

namespace {

// Builds the child on the stream where the common columns ended. No child reader takes an id, so a
// child is reached through its `DataSkillObj` and not by an id of its own.
template <class Child>
std::unique_ptr<DataBase> read(csv::istringstream& row) {
  auto child = std::make_unique<Child>();
  child->ChiledParsingStream(row);
  return child;
}

// The five thrown kinds have the same columns and so the same type; `objKind` is what tells them
// apart later. A new kind needs a case here.
std::unique_ptr<DataBase> readChild(SkillObjKind kind, csv::istringstream& row) {
  switch (kind) {
    case SkillObjKind::ThrowDirect:
    case SkillObjKind::ThrowPass:
    case SkillObjKind::ThrowBoomerang:
    case SkillObjKind::ThrowExprosion:
    case SkillObjKind::ThrowPassExprosion: return read<DataSkillThrow>(row);
    case SkillObjKind::MineTimer: return read<DataSkillMine>(row);
    case SkillObjKind::MineEffect: return read<DataSkillMineEffect>(row);
    case SkillObjKind::MoveMine: return read<DataSkillMoveMine>(row);
    case SkillObjKind::ChainAttack: return read<DataChainAttack>(row);
    case SkillObjKind::TriggerMine: return read<DataTriggerMine>(row);
  }
  // Reached for a number outside the enum, such as 10. The row is still kept, with a null `child`,
  // so users of `childAs` must check for null.
  return nullptr;
}

}  // namespace

bool DataSkillObj::ParsingStream(csv::istringstream& row) {
  row >> id >> objName >> cell::numbered(objKind) >> objActionId;
  // Needs `objKind` and leaves the common columns behind it, so it has to follow the chain above.
  child = readChild(objKind, row);
  return true;
}

bool DataSkillThrow::ChiledParsingStream(csv::istringstream& row) {
  row >> objEffect >> fireEffect >> throwSound >> damageRate >> speed >> spinSpeed;
  row >> jumpHeight >> hitRange >> blastRange >> rehitTime;
  return true;
}

// Takes six columns. `mineFlag2` is shared too but is left to each mine type, as it sits at a
// different place in a moving mine.
void DataMine::readLeadingColumns(csv::istringstream& row) {
  row >> mineSubActionId >> mineEndActionId >> mineEffect >> mineSound >> fromCaster >> placeAhead;
}

void DataMine::readReach(csv::istringstream& row) {
  row >> mineValue1 >> mineValue2 >> fireRange >> fireBand;
}

// Six leading columns, five of its own, four of the reach and a last flag make 16.
bool DataSkillMine::ChiledParsingStream(csv::istringstream& row) {
  readLeadingColumns(row);
  row >> mineFlag2 >> armTime >> fireInterval >> fireCount >> subHits;
  readReach(row);
  row >> effectAtStart;
  return true;
}

bool DataSkillMineEffect::ChiledParsingStream(csv::istringstream& row) {
  readLeadingColumns(row);
  row >> mineFlag2;
  readReach(row);
  return true;
}

bool DataSkillMoveMine::ChiledParsingStream(csv::istringstream& row) {
  readLeadingColumns(row);
  row >> followEffect >> fireAtStart >> moveSteps >> moveDelay >> stepTime >> returnStepTime >> stepLength;
  // `hitOnce` and `mineFlag2` come after the step columns, unlike their place in the header.
  row >> hitOnce >> mineFlag2;
  readReach(row);
  return true;
}

bool DataChainAttack::ChiledParsingStream(csv::istringstream& row) {
  row >> chainEffect >> chainFireEffect >> chainSound >> chainSpeed >> chainCount;
  row >> launchTime >> chainDelay >> chainRange >> chainRehit;
  return true;
}

// Not a `DataMine`: it has its own range and band, and `childAs<DataMine>()` gives null for it.
bool DataTriggerMine::ChiledParsingStream(csv::istringstream& row) {
  row >> triggerActionId >> triggerFlag >> triggerCharId >> triggerEffect;
  row >> triggerValue3 >> triggerValue4 >> triggerRange >> triggerBand;
  return true;
}
