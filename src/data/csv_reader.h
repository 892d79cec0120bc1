#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace csv {

/// Thrown by an extraction whose cell does not hold a value of the wanted type.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads comma-separated text: `read_line` moves to the next line, `>>` takes its cells from left to right.
///
/// A cell holds a comma by standing in double quotes or by writing "##". Cells missing at the end of a line read as
/// empty. An empty numeric cell is 0, and "true", "TRUE", "false" and "FALSE" are 1 and 0. A number ends at the first
/// character that cannot continue it; a cell without a number, or with one that does not fit, throws ConversionError
/// and leaves the reader usable.
class istringstream {
 public:
  istringstream() = default;
  explicit istringstream(std::string_view text) { setText(text.data(), text.size()); }

  /// Starts over on a copy of the data, which ends at its first NUL byte.
  void setText(const char* data, std::size_t length);

  /// Moves to the next line. False at the end of the text, at an empty line and at one that starts with a comma.
  [[nodiscard]] bool read_line();

  /// The next cell of the line, unescaped.
  std::string get_delimited_str();
  /// Turns "##" into commas, strips the enclosing quotes and turns "&quot;" into quotes.
  [[nodiscard]] static std::string unescape(std::string cell);
  /// The message of a conversion error in the cell last taken.
  [[nodiscard]] std::string error_line(std::string_view cell) const;

  /// The number of non-empty lines read so far.
  [[nodiscard]] int lineNumber() const { return lineNumber_; }
  /// Whether nothing but line ends follows the current line.
  [[nodiscard]] bool exhausted() const;

  /// The cell without any double quote.
  istringstream& operator>>(std::string& value);
  /// Only 0 and 1 are booleans.
  istringstream& operator>>(bool& value);
  /// The code of the cell's first non-blank character: the cell 5 gives 53.
  istringstream& operator>>(uint8_t& value);
  istringstream& operator>>(int16_t& value);
  istringstream& operator>>(int32_t& value);
  istringstream& operator>>(int64_t& value);
  /// A minus sign wraps: the cell -1 gives 4294967295.
  istringstream& operator>>(uint32_t& value);
  istringstream& operator>>(float& value);

  /// The next cell as a value, for cells that need work before they are stored.
  template <class T>
  [[nodiscard]] T next() {
    T value{};
    *this >> value;
    return value;
  }

 private:
  template <class T>
  istringstream& extract(T& value);

  std::string text_;
  std::size_t position_ = 0;  ///< Of the next character of the current line.
  std::size_t lineStart_ = 0;
  std::size_t lineEnd_ = 0;
  std::size_t nextLine_ = 0;
  int lineNumber_ = 0;
  int cellNumber_ = 0;
};

/// Replaces every `what` from left to right; inserted text is not searched again.
void replace(std::string& text, std::string_view what, std::string_view with);
/// The text without its leading characters that belong to `set`.
[[nodiscard]] std::string_view trim_left(std::string_view text, std::string_view set);
/// The text without its trailing characters that belong to `set`.
[[nodiscard]] std::string_view trim_right(std::string_view text, std::string_view set);

}  // namespace csv
