#pragma once

#include <json/json.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"

/// Reading for the skeleton files, where one wrong value spoils the file. Each function throws `FormatError`.
namespace engine::strict_json {

struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The object that a file along the search paths holds.
[[nodiscard]] Json::Value readObject(std::string_view file);

/// These two pass a missing value, which is empty.
const Json::Value& object(const Json::Value& value);
const Json::Value& array(const Json::Value& value);

[[nodiscard]] float number(const Json::Value& value);
[[nodiscard]] float number(const Json::Value& value, float whenMissing);
[[nodiscard]] std::string text(const Json::Value& value);
/// False when missing.
[[nodiscard]] bool flag(const Json::Value& value);
/// From [x, y, width, height].
[[nodiscard]] Rect rect(const Json::Value& value);

}  // namespace engine::strict_json
