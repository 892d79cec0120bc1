/*
 * Converts between JSON text and JsonCpp values, with a strict reader and a writer that leaves out
 * comments. Each thread builds its own reader and writer on first use and keeps them, so calls
 * need no lock.
 */
#include "engine/net/json_text.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>
#include <sstream>

namespace engine {
namespace {

constexpr int kMaxDepth = 64;

std::unique_ptr<Json::CharReader> makeReader() {
  Json::CharReaderBuilder builder;
  builder["allowComments"] = false;
  builder["allowTrailingCommas"] = false;
  // Text after the value is an error, as in "{} x".
  builder["failIfExtra"] = true;
  // Deeper nesting makes the reader throw, which `parseJsonText` turns into an empty result like
  // other bad input.
  builder["stackLimit"] = kMaxDepth;
  return std::unique_ptr<Json::CharReader>{builder.newCharReader()};
}

std::unique_ptr<Json::StreamWriter> makeWriter() {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["commentStyle"] = "None";
  builder["emitUTF8"] = true;
  return std::unique_ptr<Json::StreamWriter>{builder.newStreamWriter()};
}

}  // namespace

std::optional<Json::Value> parseJsonText(std::string_view text) {
  thread_local const auto reader = makeReader();
  Json::Value value;
  try {
    if (!reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return std::nullopt;
  } catch (const Json::Exception&) {  // The library's way of saying "too deep".
    return std::nullopt;
  }
  return value;
}

std::string toJsonText(const Json::Value& value) {
  thread_local const auto writer = makeWriter();
  std::ostringstream text;
  writer->write(value, &text);
  return std::move(text).str();
}

}  // namespace engine
