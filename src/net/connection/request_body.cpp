/*
 * Writes a JSON value as compact text by walking it recursively and appending to one string.
 * Strings and reals have writers of their own, which fix the escapes and the number format; other
 * scalars use the library's text.
 */
#include "net/connection/request_body.h"

#include <fmt/format.h>

#include <cmath>
#include <string_view>

namespace {

void writeText(std::string_view text, std::string& out) {
  constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
  constexpr std::string_view kEscapeLetters = "\"\\bfnrt";
  out += '"';
  for (const char byte : text) {
    if (const auto index = kEscaped.find(byte); index != std::string_view::npos) {
      // The two constants run in parallel: a line feed is at index 4 in the first, and index 4 of
      // the second is n.
      out += {'\\', kEscapeLetters[index]};
    } else if (static_cast<unsigned char>(byte) < ' ') {
      out += fmt::format("\\u{:04x}", static_cast<int>(byte));
    } else {
      out += byte;
    }
  }
  out += '"';
}

std::string realText(double number) {
  if (std::isnan(number)) return "null";
  // Too large for a double, so a parser that overflows to infinity gets the value back.
  if (std::isinf(number)) return number < 0 ? "-1e+9999" : "1e+9999";
  // Seventeen significant digits bring any finite double back exactly; 0.1 becomes
  // 0.10000000000000001.
  return fmt::format("{:.17g}", number);
}

void writeValue(const Json::Value& value, std::string& out) {
  if (value.isString()) {
    writeText(value.asString(), out);
  } else if (value.type() == Json::realValue) {
    out += realText(value.asDouble());
  } else if (value.isBool() || value.isNumeric()) {
    out += value.asString();
  } else {
    // Null has no elements, and so becomes an empty array. An object keeps its members in byte order.
    const bool isObject = value.isObject();
    out += isObject ? '{' : '[';
    for (auto element = value.begin(); element != value.end(); ++element) {
      if (element != value.begin()) out += ',';
      if (isObject) {
        writeText(element.name(), out);
        out += ':';
      }
      writeValue(*element, out);
    }
    out += isObject ? '}' : ']';
  }
}

}  // namespace

std::string writenoNull(const Json::Value& value) {
  std::string text;
  writeValue(value, text);
  return text + '\n';
}
