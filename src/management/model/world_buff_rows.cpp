/*
 * Turns a JSON array of name and text pairs into rows, keeping the file's order and translating
 * each name to its number through the string-to-enum table.
 */
#include "management/model/world_buff_rows.h"

#include <json/json.h>

#include "data/json_file.h"
#include "data/reply.h"
#include "registry/string_to_enum.h"

std::vector<WorldBuffRow> loadWorldBuffRows(const DataFileReader& files) {
  Json::Value json;
  if (!NJsonParse(json, "jsondata/UIDATA/PlayerWorldBuffData.json", files) || !json.isArray()) return {};
  std::vector<WorldBuffRow> rows;
  for (const Reply row : Reply{json}) {
    const auto name = row[0].as<std::string>();
    rows.push_back({NStringToEnum::getInstance()->GetStrToInt(name), row[1].as<std::string>()});
  }
  return rows;
}
