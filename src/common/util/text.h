#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Splitting, cleaning and filling in texts. Texts are UTF-8 and are searched as bytes. An empty pattern occurs nowhere.

/// Appends the pieces between the separators, empty ones too. An empty text empties `pieces` instead.
void StrSplit(std::string_view text, std::vector<std::string>& pieces, std::string_view separator);
/// The text without any of the bytes in `skipped`.
[[nodiscard]] std::string StrSkip(std::string_view text, std::string_view skipped);
/// The text with every "<br>" as a line break ("\r\n").
[[nodiscard]] std::string StrBr(std::string_view text);
/// The text with every line feed as a blank.
[[nodiscard]] std::string linefeedDel(std::string_view text);
[[nodiscard]] inline std::string stringDelEnter(std::string_view text) {
  return linefeedDel(text);
}

/// Replaces every occurrence in one pass, in place, and also gives the result.
std::string ReplaceAll(std::string& text, std::string_view from, std::string_view to);
void ReplaceString(std::string& text, std::string_view from, std::string_view to);
/// Replaces until the pattern is gone, also where a replacement has formed it anew. A replacement that contains the
/// pattern is made in one pass, and a longer one stops after as many turns as the text had bytes.
void replaceStr(std::string& text, std::string_view from, std::string_view to);

/// Fills every "<s0>" with the first value, every "<s1>" with the second, and so on.
void StrReplace_SNumber(const std::vector<std::string>& values, std::string& text);
/// The same, with placeholders made by printing the index with a printf format.
void StrReplaceVecterStringIndex(const std::vector<std::string>& values, std::string_view format, std::string& text);
/// Replaces every `key` by each value in turn, so later values only fill keys that earlier ones brought in.
void StrReplaceVecterString(const std::vector<std::string>& values, std::string_view key, std::string& text);
void StrPushInt(std::vector<std::string>& values, int number);
/// Appends the pattern to `out` with its "<s>" placeholders filled in order. Those without a value are dropped.
void StrAddStr(std::string_view pattern, std::string& out, const std::vector<std::string>& values);

/// `StrReplace_SNumber` for texts and numbers at hand: `fillText("<s0> of <s1>", 3, name)`.
template <class... Values>
[[nodiscard]] std::string fillText(std::string text, const Values&... values) {
  StrReplace_SNumber({fmt::to_string(values)...}, text);
  return text;
}

/// The number of characters in a text.
[[nodiscard]] std::size_t CharCount(std::string_view text);
/// The bytes of the character that starts with this byte, taking all but ASCII to be as wide as Hangul.
[[nodiscard]] int numCharacterUTF8(char lead);
/// A text of more than `limit` characters cut to one fewer than that, with "..." added. A limit of 0 cuts nothing.
[[nodiscard]] std::string strLastInsertComma(std::string_view text, std::size_t limit);
