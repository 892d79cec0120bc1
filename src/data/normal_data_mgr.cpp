#include "data/normal_data_mgr.h"

#include <fstream>

#include "data/csv_reader.h"
#include "data/json_data_convert.h"
#include "data/json_file.h"

NNormalDataMgr* NNormalDataMgr::getInstancePtr() {
  static NNormalDataMgr manager;
  return &manager;
}

void NNormalDataMgr::LoadData() {
  load(readDataFile);
}

void NNormalDataMgr::ReLoadNormalData(MapTable kind) {
  reload(kind, readDataFile);
}

bool NNormalDataMgr::LoadCsvData(std::string_view path, csv::istringstream& reader) {
  const auto text = readDataFile(path);
  if (text) reader.setText(text->data(), text->size());
  return text.has_value();
}

bool NNormalDataMgr::LoadJsonData(std::string_view path, Json::Value& json) {
  return NJsonParse(json, path);
}

bool NNormalDataMgr::WriteJsonData(const std::string& path, const Json::Value& json) {
  std::ofstream file{path, std::ios::binary};
  file << JsonDataConvert{{.omitFinalLineFeed = true}}.write(json);
  file.close();
  return !file.fail();
}

const TableSet& gameTables() {
  return *NNormalDataMgr::getInstancePtr();
}
