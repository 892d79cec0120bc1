/*
 * Helpers that cut cells apart, resolve registry names and turn minutes into seconds.
 */
#include "data/cells.h"

#include <algorithm>
#include <limits>

#include "engine/core/diagnostics.h"
#include "registry/string_to_enum.h"

namespace cell {

// Adjoining separators give empty pieces: "1//3" at "/" is "1", "", "3". An empty separator leaves
// the text whole.
std::vector<std::string> split(const std::string& text, std::string_view separator) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  std::size_t start = 0;
  for (std::size_t end; !separator.empty() && (end = text.find(separator, start)) != std::string::npos;) {
    pieces.push_back(text.substr(start, end - start));
    start = end + separator.size();
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

int32_t valueOfName(const std::string& name) {
  const int value = NStringToEnum::getInstance()->GetStrToInt(name);
  if (value == NStringToEnum::kUnknown && !name.empty()) {
    engine::diagnostics::report(engine::diagnostics::Kind::Data, name, "not a registry name");
  }
  return value;
}

int32_t secondsOf(int32_t minutes) {
  using Limits = std::numeric_limits<int32_t>;
  // The product is taken in 64 bits, since 35791395 minutes already exceed int32_t; clamping first
  // would come too late.
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{minutes} * 60, Limits::min(), Limits::max()));
}

}  // namespace cell
