/*
 * Fetches a file's text through the given reader and parses it; the two entry points differ only
 * in whether a missing file is reported.
 */
#include "data/json_file.h"

#include <utility>

#include "data/reply.h"
#include "engine/core/diagnostics.h"

namespace diagnostics = engine::diagnostics;

namespace {

bool parse(Json::Value& json, std::string_view path, std::string_view text) {
  // Text from the first NUL on is ignored, as in the CSV reader.
  auto document = parseJson(text.substr(0, text.find('\0')));
  if (!document) {
    diagnostics::report(diagnostics::Kind::Data, path, "not JSON");
    return false;
  }
  // Assigned only after success, so a failure leaves the caller's value alone.
  json = std::move(*document);
  return true;
}

}  // namespace

bool NJsonParse(Json::Value& json, std::string_view path, const DataFileReader& files) {
  const auto text = files(path);
  if (!text) diagnostics::report(diagnostics::Kind::File, path);
  return text && parse(json, path, *text);
}

bool probeJsonFile(Json::Value& json, std::string_view path, const DataFileReader& files) {
  const auto text = files(path);
  return text && parse(json, path, *text);
}
