#pragma once

#include <json/value.h>

#include <string>

/// Compact JSON as the game server wants it: keys in byte order, null as [], UTF-8 as it is, a line feed at the end.
[[nodiscard]] std::string writenoNull(const Json::Value& value);

/// The HTTP body of a command. It looks like a form, but is not URL-encoded.
[[nodiscard]] inline std::string requestBody(const Json::Value& object) {
  return "json=" + writenoNull(object);
}
