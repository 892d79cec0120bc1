/*
 * Walks a JSON value recursively and appends its text to document_. For example, [1,[2,3],4] gives
 * "1,2,3,", a line end, "4,", a line end and then the final line feed.
 */
#include "data/json_data_convert.h"

#include <json/value.h>
#include <json/writer.h>

namespace {

/// The library's quoted form of a whole text, also of one that holds a NUL.
std::string quoted(const Json::Value& text) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  return Json::writeString(builder, text);
}

}  // namespace

std::string JsonDataConvert::write(const Json::Value& json) {
  // The buffer is a member shared with writeValue, so the previous result must go first.
  document_.clear();
  writeValue(json);
  if (!options_.omitFinalLineFeed) document_ += '\n';
  return document_;
}

void JsonDataConvert::writeValue(const Json::Value& json) {
  switch (json.type()) {
    case Json::nullValue:
      // A dropped null still gets its comma in an array: [null,1] gives ",1,".
      if (!options_.dropNullPlaceholders) document_ += "null";
      break;
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue:
    case Json::booleanValue: document_ += json.asString(); break;
    case Json::stringValue: document_ += quoted(json); break;
    case Json::arrayValue:
      for (const Json::Value& element : json) {
        writeValue(element);
        if (!element.isArray()) document_ += ',';
      }
      document_ += '\n';
      break;
    case Json::objectValue:
      for (const Json::Value& member : json) {
        // Member names are not written: {"a":1,"b":2} gives ":1:2".
        document_ += options_.yamlCompatible ? ": " : ":";
        writeValue(member);
      }
      break;
  }
}
