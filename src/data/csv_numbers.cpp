/*
 * Parses leading numbers with std::from_chars, which ignores the locale.
 */
#include "data/csv_numbers.h"

#include <charconv>
#include <cmath>

#include "data/csv_reader.h"

namespace csv {
namespace {

template <class Number>
std::optional<Number> leadingNumber(std::string_view text) {
  text = trim_left(text, kBlanks);
  // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails instead of reading as
  // -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int64_t> leadingInteger(std::string_view text) {
  return leadingNumber<int64_t>(text);
}

std::optional<float> leadingFloat(std::string_view text) {
  // from_chars also accepts "inf" and "nan"; these are refused.
  if (const auto value = leadingNumber<float>(text)) return std::isfinite(*value) ? value : std::nullopt;
  // A float out of range may be too large or too small, and the double tells which: 1e-50 becomes
  // 0, 1e50 nothing.
  const auto wide = leadingNumber<double>(text);
  const bool underflows = wide && std::abs(*wide) < 1;
  return underflows ? std::optional{0.0F} : std::nullopt;
}

}  // namespace csv
