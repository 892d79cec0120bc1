#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"

// Numbers and colours to and from text.

/// With a comma between groups of three digits: "-1,234,567".
[[nodiscard]] std::string commify(std::int64_t value);
/// The same for the whole part of a number.
[[nodiscard]] std::string commify(std::floating_point auto value) {
  return commify(static_cast<std::int64_t>(value));
}
[[nodiscard]] inline std::string insertComma(int value) {
  return commify(value);
}

/// The short form for tight places: "999", "1K", "12.3K", "2.1G". The decimal is cut, and left out up to x.100.
[[nodiscard]] std::string numberSymbol(std::int64_t value);

/// As a stream prints it: integers in full, others with at most six significant digits.
[[nodiscard]] std::string to_str(std::integral auto value) {
  return std::to_string(value);
}
[[nodiscard]] std::string to_str(double value);

/// The number that a text starts with, after any blanks; 0 when there is none.
[[nodiscard]] int from_str_to_int(const std::string& text);
[[nodiscard]] std::int64_t from_str_to_long(const std::string& text);
[[nodiscard]] double from_str_to_double(const std::string& text);
[[nodiscard]] float from_str_to_float(const std::string& text);

/// Whether the number is less than a millionth past its whole part.
[[nodiscard]] bool IsInt(float value);

/// The opaque colour of "RRGGBB". A text of fewer than four bytes is black.
[[nodiscard]] engine::Color StringtoColor3B(std::string_view text);
[[nodiscard]] inline engine::Color StringtoColor4B(std::string_view text) {
  return StringtoColor3B(text);
}
