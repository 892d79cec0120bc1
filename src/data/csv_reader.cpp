/*
 * Cuts a copied text into lines and cells and converts each cell to the type extracted into. After
 * setText, read_line selects a line; the >> operators then take its cells through
 * get_delimited_str, which advances the shared position_. Numeric types go on through extract to
 * convert, whose failure becomes a ConversionError naming the line and cell.
 */
#include "data/csv_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include "data/csv_numbers.h"

namespace csv {
namespace {

constexpr char kDelimiter = ',';
constexpr char kQuote = '"';

template <class T>
std::optional<T> convert(std::string_view cell) {
  // These words are matched exactly, before any blank is skipped, so " true" is not 1.
  if (cell.empty() || cell == "false" || cell == "FALSE") return T{0};
  if (cell == "true" || cell == "TRUE") return T{1};

  if constexpr (std::is_same_v<T, float>) {
    return leadingFloat(cell);
  } else if constexpr (std::is_same_v<T, uint8_t>) {
    cell = trim_left(cell, kBlanks);
    if (cell.empty()) return std::nullopt;
    return static_cast<uint8_t>(cell.front());
  } else {
    constexpr int64_t highest = std::numeric_limits<T>::max();
    // For uint32_t the lower bound is -4294967295, which lets -1 through to wrap in the cast. For
    // bool the bounds are 0 and 1.
    constexpr int64_t lowest = std::is_same_v<T, uint32_t> ? -highest : int64_t{std::numeric_limits<T>::min()};
    const auto number = leadingInteger(cell);
    if (!number || *number < lowest || *number > highest) return std::nullopt;
    return static_cast<T>(*number);
  }
}

}  // namespace

void istringstream::setText(const char* data, std::size_t length) {
  *this = {};
  const std::string_view text{data, length};
  text_ = text.substr(0, text.find('\0'));
}

bool istringstream::read_line() {
  lineStart_ = position_ = nextLine_;
  lineEnd_ = std::min(text_.find('\n', lineStart_), text_.size());
  // Clamping to the text's size makes further calls at the end return false again.
  nextLine_ = std::min(lineEnd_ + 1, text_.size());
  if (lineStart_ == lineEnd_) return false;
  ++lineNumber_;
  cellNumber_ = 0;
  // A line that starts with a comma is counted but still gives false, so false alone does not mean
  // the end; exhausted() tells that.
  return text_[lineStart_] != kDelimiter;
}

bool istringstream::exhausted() const {
  return text_.find_first_not_of("\r\n", nextLine_) == std::string::npos;
}

std::string istringstream::get_delimited_str() {
  ++cellNumber_;
  const char* const text = text_.data();
  const std::size_t start = position_;
  std::size_t end = start;
  for (bool quoted = false; end < lineEnd_; ++end) {
    const char character = text[end];
    // A quote opens only at the start of a cell, and the next one closes: "1,2",3 gives 1,2 and
    // then 3. A quote in mid-cell, as in 5"x, hides no comma.
    if (character == kQuote) quoted = !quoted && (end == lineStart_ || text[end - 1] == kDelimiter);
    if ((character == kDelimiter && !quoted) || character == '\r') break;
  }
  // At the end of the line the position stays on lineEnd_, so further cells come out empty.
  position_ = std::min(end + 1, lineEnd_);
  return unescape(text_.substr(start, end - start));
}

std::string istringstream::unescape(std::string cell) {
  // The order matters: "##" becomes a comma only after the line has been cut, and "&quot;" comes
  // last so that its quotes are not trimmed.
  replace(cell, "##", ",");
  if (cell.starts_with(kQuote) || cell.ends_with(kQuote)) cell = std::string{trim_left(trim_right(cell, "\""), "\"")};
  replace(cell, "&quot;", "\"");
  return cell;
}

std::string istringstream::error_line(std::string_view cell) const {
  return fmt::format("csv::istringstream conversion error at line no.:{}, token position:{}, token:{}", lineNumber_,
                     cellNumber_, cell);
}

template <class T>
istringstream& istringstream::extract(T& value) {
  const std::string cell = get_delimited_str();
  const std::optional<T> converted = convert<T>(cell);
  // The cell is already consumed and value untouched, so a caller that catches this goes on with
  // the next cell.
  if (!converted) throw ConversionError{error_line(cell)};
  value = *converted;
  return *this;
}

istringstream& istringstream::operator>>(std::string& value) {
  value = get_delimited_str();
  // This also drops quotes that came from "&quot;"; get_delimited_str keeps them.
  std::erase(value, kQuote);
  return *this;
}

istringstream& istringstream::operator>>(bool& value) {
  return extract(value);
}
istringstream& istringstream::operator>>(uint8_t& value) {
  return extract(value);
}
istringstream& istringstream::operator>>(int16_t& value) {
  return extract(value);
}
istringstream& istringstream::operator>>(int32_t& value) {
  return extract(value);
}
istringstream& istringstream::operator>>(int64_t& value) {
  return extract(value);
}
istringstream& istringstream::operator>>(uint32_t& value) {
  return extract(value);
}
istringstream& istringstream::operator>>(float& value) {
  return extract(value);
}

void replace(std::string& text, std::string_view what, std::string_view with) {
  // An empty search text would match forever.
  if (what.empty()) return;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

std::string_view trim_left(std::string_view text, std::string_view set) {
  return text.substr(std::min(text.find_first_not_of(set), text.size()));
}

std::string_view trim_right(std::string_view text, std::string_view set) {
  // When all characters belong to the set, npos + 1 wraps to 0 and the result is empty.
  return text.substr(0, text.find_last_not_of(set) + 1);
}

}  // namespace csv
