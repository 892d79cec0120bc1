#include "data/records/affect.h"

#include <span>

#include "data/cells.h"
#include "data/reply.h"

namespace {

void readValues(Reply array, int& position, std::span<float> values) {
  for (float& value : values) value = array[position++].as<float>();
}

}  // namespace

bool DataAffect::ParsingStream(csv::istringstream& row) {
  row >> cell::each(values);
  return true;
}

void DataAffect::Parsing(const Json::Value& json, int& position) {
  readValues(json, position, values);
}

void DataAffect::ParsingServerData(const Json::Value& json) {
  for (const Reply entry : Reply{json}) {
    const auto [stat, base, bonus] = entry.as<AFFECT_TYPE, float, float>();
    set(stat, base + bonus);
  }
}

DataAffect& DataAffect::operator+=(const DataAffect& other) {
  for (std::size_t stat = 0; stat < kCount; ++stat) values[stat] += other.values[stat];
  return *this;
}

DataAffect& DataAffect::operator-=(const DataAffect& other) {
  for (std::size_t stat = 0; stat < kCount; ++stat) values[stat] -= other.values[stat];
  return *this;
}

void WorldAffect::Parsing(const Json::Value& json, int& position) {
  readValues(json, position, values);
}

WorldAffect& WorldAffect::operator+=(const WorldAffect& other) {
  for (std::size_t bonus = 0; bonus < kCount; ++bonus) values[bonus] += other.values[bonus];
  return *this;
}
