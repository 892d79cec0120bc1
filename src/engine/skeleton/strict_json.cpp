/*
 * Reads a JSON file and takes typed values out of it, throwing at the first one that does not fit.
 * `readObject` gives the root, and its members can then go through the small readers below it.
 * These check by way of `expect`, which puts the wanted kind and the byte offset into the message.
 * A value of the wrong kind is therefore never replaced by a default; only a missing one can be.
 */
#include "engine/skeleton/strict_json.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "engine/storage/files.h"

namespace engine::strict_json {
namespace {

/// Far beyond any real position or time, and small enough that sums and products of a few stay finite.
constexpr double kLargestNumber = 1e6;

void expect(bool satisfied, std::string_view wanted, const Json::Value& value) {
  if (!satisfied) throw FormatError(fmt::format("expected {} at byte {}", wanted, value.getOffsetStart()));
}

}  // namespace

Json::Value readObject(std::string_view file) {
  const auto contents = Files::instance().read(file);
  if (!contents) throw FormatError("no such file");
  const std::unique_ptr<Json::CharReader> reader{Json::CharReaderBuilder{}.newCharReader()};
  Json::Value root;
  std::string error;
  try {
    if (!reader->parse(contents->data(), contents->data() + contents->size(), &root, &error)) {
      // Line breaks are taken out so that the report fits on one line.
      std::erase(error, '\n');
      throw FormatError(error);
    }
  } catch (const Json::Exception& tooDeep) {
    // JsonCpp throws, instead of returning false, when nesting passes its limit. Converting that
    // here leaves callers one exception type to catch.
    throw FormatError(tooDeep.what());
  }
  expect(root.isObject(), "an object", root);
  return root;
}

const Json::Value& object(const Json::Value& value) {
  expect(value.isObject() || value.isNull(), "an object", value);
  return value;
}

const Json::Value& array(const Json::Value& value) {
  expect(value.isArray() || value.isNull(), "an array", value);
  return value;
}

float number(const Json::Value& value) {
  // The kind is tested first, because `asDouble` throws an exception of JsonCpp's own for a string
  // or an array.
  expect(value.isNumeric() && std::abs(value.asDouble()) <= kLargestNumber, "a number", value);
  return value.asFloat();
}

float number(const Json::Value& value, float whenMissing) {
  return value.isNull() ? whenMissing : number(value);
}

std::string text(const Json::Value& value) {
  expect(value.isString(), "a string", value);
  return value.asString();
}

bool flag(const Json::Value& value) {
  expect(value.isBool() || value.isNull(), "true or false", value);
  return value.asBool();
}

Rect rect(const Json::Value& value) {
  expect(value.isArray() && value.size() == 4, "four numbers", value);
  return {number(value[0]), number(value[1]), number(value[2]), number(value[3])};
}

}  // namespace engine::strict_json
