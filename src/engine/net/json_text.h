#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Parses JSON from a peer: nothing when it is malformed, nested too deeply or followed by anything else.
[[nodiscard]] std::optional<Json::Value> parseJsonText(std::string_view text);

/// JSON without white space, and with UTF-8 as it stands.
[[nodiscard]] std::string toJsonText(const Json::Value& value);

}  // namespace engine
