/*
 * Formats numbers for display and parses numbers and colours from text. The parsers rest on the C
 * library's `strto` functions, so bad input gives a value and no exception.
 */
#include "common/util/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

std::string commify(std::int64_t value) {
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // Works from the right, so the inserted commas do not shift the places still to come. "-123456"
  // gets one at 4, then stops at 1 to keep the comma off the minus sign.
  for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
  return text;
}

std::string numberSymbol(std::int64_t value) {
  constexpr std::string_view kUnits = "KMGTPE";
  constexpr int kLargestHiddenFraction = 100;
  if (value / 1000 == 0) return std::to_string(value);

  std::size_t unit = 0;
  // Leaves `value` in thousandths of the chosen unit: 1,234,567 becomes 1234 with unit 1, which
  // prints as "1.2M".
  for (; value / 1'000'000 != 0; value /= 1000) ++unit;
  const auto thousandths = std::abs(value % 1000);
  if (thousandths <= kLargestHiddenFraction) return fmt::format("{}{}", value / 1000, kUnits[unit]);
  return fmt::format("{}.{}{}", value / 1000, thousandths / 100, kUnits[unit]);
}

std::string to_str(double value) {
  return fmt::format("{:g}", value);
}

int from_str_to_int(const std::string& text) {
  using Limits = std::numeric_limits<int>;
  // Clamped while still 64 bits wide, since narrowing first would wrap large numbers.
  return static_cast<int>(std::clamp<std::int64_t>(from_str_to_long(text), Limits::min(), Limits::max()));
}

std::int64_t from_str_to_long(const std::string& text) {
  return std::strtoll(text.c_str(), nullptr, 10);
}

double from_str_to_double(const std::string& text) {
  return std::strtod(text.c_str(), nullptr);
}

float from_str_to_float(const std::string& text) {
  return std::strtof(text.c_str(), nullptr);
}

bool IsInt(float value) {
  return std::abs(value - std::trunc(value)) < 0.000001f;
}

engine::Color StringtoColor3B(std::string_view text) {
  // `substr` throws when it starts past the end, and the blue channel starts at 4. With exactly
  // four bytes its digits are empty and blue is 0.
  if (text.size() < 4) return engine::kBlack;
  const auto channel = [text](std::size_t at) {
    const std::string digits{text.substr(at, 2)};
    return static_cast<std::uint8_t>(std::strtol(digits.c_str(), nullptr, 16));
  };
  return {channel(0), channel(2), channel(4)};
}
