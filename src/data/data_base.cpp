/*
 * Turns one cell into a list of numbers or a point, using the splitting and number rules of
 * cells.h.
 */
#include "data/data_base.h"

#include "data/cells.h"

namespace {

template <class T>
void appendNumbers(csv::istringstream& row, std::vector<T>& list, std::string_view separator) {
  // An empty cell adds nothing, while "1/x/3" adds 1, 0 and 3, so later numbers keep their places.
  for (const auto& piece : cell::split(row.next<std::string>(), separator)) list.push_back(cell::number<T>(piece));
}

}  // namespace

void DataBase::DataParsing(csv::istringstream& row, std::vector<float>& list, std::string_view separator) {
  appendNumbers(row, list, separator);
}

void DataBase::DataParsing(csv::istringstream& row, std::vector<uint32_t>& list, std::string_view separator) {
  appendNumbers(row, list, separator);
}

void DataBase::DataParsing(csv::istringstream& row, std::vector<int32_t>& list, std::string_view separator) {
  appendNumbers(row, list, separator);
}

void DataBase::DataParsing(csv::istringstream& row, glm::vec2& point, std::string_view separator) {
  std::vector<float> coordinates;
  appendNumbers(row, coordinates, separator);
  // A coordinate the cell lacks keeps its old value: "5" sets x and leaves y.
  if (!coordinates.empty()) point.x = coordinates[0];
  if (coordinates.size() > 1) point.y = coordinates[1];
}
