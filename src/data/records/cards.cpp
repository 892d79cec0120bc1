#include "data/records/cards.h"

#include "data/cells.h"
#include "data/reply.h"

namespace {

bool isEmpty(uint32_t cardId) {
  return cardId == 0;
}
bool isEmpty(const DataCharCombine::sCombine& material) {
  return material.cardId == 0;
}

template <class Slot, std::size_t Count>
std::vector<Slot> withoutEmpty(const std::array<Slot, Count>& slots) {
  std::vector<Slot> filled;
  for (const Slot& slot : slots) {
    if (!isEmpty(slot)) filled.push_back(slot);
  }
  return filled;
}

}  // namespace

void sItemAddType::InAddMin(const std::string& text) {
  min = cell::number<float>(text);
}

void sItemAddType::InAddMax(const std::string& text) {
  max = cell::number<float>(text);
}

bool DataItem::ParsingStream(csv::istringstream& row) {
  row >> id >> modifier >> name >> cell::numbered(kind) >> cell::numbered(attribute) >> rarity >>
      cell::picture(picture);
  row >> itemValue1 >> collectGem >> itemValue3 >> maxGrade >> itemValue5 >> itemValue6;
  row >> itemActionId >> itemHitActionId >> desc >> extraText;
  for (auto* pool : {&addTypes1, &addTypes2, &addTypes3}) TypeParsing(row.next<std::string>(), *pool);
  return true;
}

bool DataItem::Parsing(const Json::Value& json) {
  Reply{json}.readInto(id, name, kind, picture, itemValue1, maxGrade, itemValue5, itemValue6, itemActionId,
                       itemHitActionId, extraText);
  picture += ".png";
  return true;
}

void DataItem::TypeParsing(const std::string& text, std::vector<sItemAddType>& list) {
  for (const auto& entry : cell::split(text, "/")) {
    const auto parts = cell::split(entry, ";");
    if (parts.size() != 3) continue;
    sItemAddType& stat = list.emplace_back();
    stat.type = cell::named<AFFECT_TYPE>(parts[0]);
    stat.InAddMin(parts[1]);
    stat.InAddMax(parts[2]);
  }
}

bool DataCharGuide::ParsingStream(csv::istringstream& row) {
  std::array<uint32_t, 4> cards{};
  row >> id >> guideName >> cell::each(cards) >> guideText >> guideValue;
  guideCards = withoutEmpty(cards);
  return true;
}

bool DataCharGuide::Parsing(const Json::Value& json) {
  std::array<uint32_t, 4> cards{};
  Reply{json}.readInto(id, guideName, cards[0], cards[1], cards[2], cards[3], guideText, guideValue);
  guideCards = withoutEmpty(cards);
  return true;
}

bool DataCharCombine::ParsingStream(csv::istringstream& row) {
  std::array<sCombine, 4> slots;
  row >> id >> combineName;
  for (sCombine& slot : slots) row >> slot.cardId >> slot.count;
  row >> combineGold >> resultCardId >> resultValue;
  materials = withoutEmpty(slots);
  return true;
}

bool DataCharCombine::Parsing(const Json::Value& json) {
  std::array<sCombine, 4> slots;
  auto& [first, second, third, fourth] = slots;
  Reply{json}.readInto(id, combineName, first.cardId, first.count, second.cardId, second.count, third.cardId,
                       third.count, fourth.cardId, fourth.count, combineGold, resultCardId, resultValue);
  materials = withoutEmpty(slots);
  return true;
}

bool DataCollection::ParsingStream(csv::istringstream& row) {
  row >> id >> cell::numbered(cardKind) >> collectionType >> collectionTitle;
  for (sCollectionNeed& need : needs) row >> need.cardId >> need.grade;
  row >> cell::numbered(rewardType) >> rewardValue >> rewardCount;
  return true;
}

bool DataZodiac::ParsingStream(csv::istringstream& row) {
  row >> id >> zodiacName >> cell::picture(zodiacIcon);
  return true;
}

bool DataCutIn::ParsingStream(csv::istringstream& row) {
  row >> id >> cutInText1 >> cutInText2 >> cutInText3 >> cutInText4 >> cutInText5;
  return true;
}

bool DataAvataParts::ParsingStream(csv::istringstream& row) {
  row >> id >> partName >> cell::name(partKind) >> partFlag;
  row >> partText1 >> partText2 >> partText3 >> partText4 >> partText5 >> partText6 >> partValue;
  return true;
}
