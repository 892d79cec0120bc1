/*
 * Builds the JSON text that a starting game reads, with a maintenance entry only when one is set.
 */
#include "server/version_file.h"

#include "engine/core/clock.h"
#include "engine/net/json_text.h"
#include "server/frame/wire.h"

namespace server {
namespace {

// Shifts the `tm` fields to calendar numbers, as years count from 1900 and months from 0: 124 and
// 0 become 2024 and 1. Seconds are dropped.
Json::Value calendarRow(Time time) {
  const std::tm local = engine::Clock::instance().localTime(time);
  return row(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

}  // namespace

std::string VersionFile::text(const std::string& accountBase, const std::string& patchBase) const {
  Json::Value file;
  file["addr"] = accountBase;
  file["store"] = row(storeCheck, storePage, storePage);
  file["update"] = row(patchBase, automaticDownloadSize);
  file["qa"] = toWire(testers);
  if (maintenance) {
    file["undercont"] =
        row(Json::Value{true}, calendarRow(maintenance->start), calendarRow(maintenance->end), maintenance->message);
  }
  return engine::toJsonText(file);
}

}  // namespace server
