#pragma once

#include <json/forwards.h>

#include <string_view>

#include "data/data_files.h"

/// Fills `json` from a JSON data file, which may hold comments: the package member, or else the loose file.
/// False, with `json` left as it was, when the file is missing or malformed. Both go to the diagnostics.
bool NJsonParse(Json::Value& json, std::string_view path, const DataFileReader& files = readDataFile);

/// The same for a file that may well be missing: only a malformed one is reported.
bool probeJsonFile(Json::Value& json, std::string_view path, const DataFileReader& files = readDataFile);
