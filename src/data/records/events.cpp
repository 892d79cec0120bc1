#include "data/records/events.h"

#include "data/cells.h"

namespace {

/// Whether a reward's first parameter says which thing it is, leaving the amount to the second.
bool namesAThing(eReward type) {
  return type == eReward::Character || type == eReward::Item || type == eReward::ConsumeItem ||
         type == eReward::GachaTicket;
}

}  // namespace

bool DataAttendEvent::ParsingStream(csv::istringstream& row) {
  row >> group >> day >> icon >> cell::numbered(rewardType) >> rewardParam1 >> rewardParam2;
  id = static_cast<uint32_t>(group);
  count = namesAThing(rewardType) ? rewardParam2 : rewardParam1;
  return true;
}

bool DataLevelUpEvent::ParsingStream(csv::istringstream& row) {
  row >> level >> levelEventValue2 >> levelEventValue3 >> levelEventValue4 >> icon >> number;
  id = static_cast<uint32_t>(level);
  return true;
}
