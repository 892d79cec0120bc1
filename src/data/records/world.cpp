/*
 * Fills the records of resource fields, forts, emoticons, world bonus icons and boss rewards from
 * table rows, in column order. A fort's centre has no cell of its own and is worked out from the
 * corners. An emoticon's slot is stored as read and checked only when `pickerIndex` is asked.
 */
#include "data/records/world.h"

#include "data/cells.h"

bool DataCollectResource::ParsingStream(csv::istringstream& row) {
  row >> id >> resourceKind >> resourceName >> resourceVariant >> animationPrefix;
  row >> resourceValue6 >> resourceValue7 >> cell::picture(resourcePicture);
  return true;
}

bool DataOccupation::ParsingStream(csv::istringstream& row) {
  row >> id >> occupationValue2 >> occupationName >> occupationText4;
  // The cells come as start x, start y, end x, end y.
  for (glm::vec2* corner : {&areaStart, &areaEnd}) {
    corner->x = static_cast<float>(row.next<int32_t>());
    corner->y = static_cast<float>(row.next<int32_t>());
  }
  // Corners (10, 20) and (13, 24) give the centre (11.5, 22).
  areaCenter = areaCenterCopy = (areaStart + areaEnd) * 0.5F;
  row >> occupationValue9 >> cell::name(bonusKind) >> bonusValue >> bossPicture;
  return true;
}

bool DataEmoticon::ParsingStream(csv::istringstream& row) {
  row >> id >> emoticonSet >> emoticonSlot >> skeletonFile >> emoticonText5 >> animationName;
  return true;
}

// Slots 1 to 8 become 0 to 7; 0 and 9 give nothing.
std::optional<int> DataEmoticon::pickerIndex() const {
  if (emoticonSlot < 1 || emoticonSlot > kPickerPlaces) return std::nullopt;
  return emoticonSlot - 1;
}

bool DataWorldAffectIcon::ParsingStream(csv::istringstream& row) {
  row >> id >> cell::name(affectKind) >> cell::picture(affectIcon);
  return true;
}

bool DataBossReward::ParsingStream(csv::istringstream& row) {
  row >> id >> bossLevel >> cell::numbered(rewardType) >> rewardParam1;
  return true;
}
