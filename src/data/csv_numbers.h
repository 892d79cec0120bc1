#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// The number at the start of a text, whatever the locale: blanks are skipped, a sign may lead, and the number ends at
/// the first character that cannot continue it. Nothing when there is no number or it does not fit.
namespace csv {

[[nodiscard]] std::optional<int64_t> leadingInteger(std::string_view text);
[[nodiscard]] std::optional<float> leadingFloat(std::string_view text);

inline constexpr std::string_view kBlanks = " \t\n\v\f\r";

}  // namespace csv
