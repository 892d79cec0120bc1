#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/csv_numbers.h"
#include "data/csv_reader.h"
#include "data/data_base.h"

/// The kinds of cell that records read beyond the plain types, written so that a row is one chain:
///
///     row >> id >> cell::picture(icon) >> cell::name(affectKind) >> cell::list(values);
namespace cell {

/// The pieces of a text between its separators; none for an empty text.
[[nodiscard]] std::vector<std::string> split(const std::string& text, std::string_view separator);

/// The number at the start of a piece of a cell; 0 when there is none.
template <class T>
[[nodiscard]] T number(std::string_view piece) {
  if constexpr (std::is_same_v<T, float>) {
    return csv::leadingFloat(piece).value_or(0.0F);
  } else {
    return static_cast<T>(csv::leadingInteger(piece).value_or(0));
  }
}

/// The value of a registry name, or -1. A name that is not empty and not known also goes to the diagnostics.
[[nodiscard]] int32_t valueOfName(const std::string& name);
template <class Value>
[[nodiscard]] Value named(const std::string& name) {
  return static_cast<Value>(valueOfName(name));
}

/// Reads one or more cells when it is extracted into.
template <class Read>
struct Reader {
  explicit Reader(Read function) : read{function} {}
  friend csv::istringstream& operator>>(csv::istringstream& row, const Reader& reader) {
    reader.read(row);
    return row;
  }
  Read read;
};

/// A registry name, stored as its value.
template <class Value>
[[nodiscard]] auto name(Value& value) {
  return Reader{[&value](csv::istringstream& row) { value = named<Value>(row.next<std::string>()); }};
}

/// An enum that the file holds as its number.
template <class Enum>
[[nodiscard]] auto numbered(Enum& value) {
  return Reader{[&value](csv::istringstream& row) { value = static_cast<Enum>(row.next<int32_t>()); }};
}

/// A picture name, stored with ".png" appended to whatever the cell holds.
[[nodiscard]] inline auto picture(std::string& file) {
  return Reader{[&file](csv::istringstream& row) { file = row.next<std::string>() + ".png"; }};
}

/// The seconds of a number of minutes, held within 32 bits.
[[nodiscard]] int32_t secondsOf(int32_t minutes);

/// Minutes in the file, stored as seconds.
[[nodiscard]] inline auto minutes(int32_t& seconds) {
  return Reader{[&seconds](csv::istringstream& row) { seconds = secondsOf(row.next<int32_t>()); }};
}

/// A list of numbers, or a point, in one cell.
template <class List>
[[nodiscard]] auto list(List& values, std::string_view separator = "/") {
  return Reader{[&values, separator](csv::istringstream& row) { DataBase::DataParsing(row, values, separator); }};
}

/// One cell for each element.
template <class T, std::size_t Count>
[[nodiscard]] auto each(std::array<T, Count>& values) {
  return Reader{[&values](csv::istringstream& row) {
    for (T& value : values) row >> value;
  }};
}

}  // namespace cell
