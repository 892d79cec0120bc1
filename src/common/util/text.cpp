/*
 * Splits, replaces, counts and shortens UTF-8 text. Splitting, one-pass replacement and
 * `StrAddStr` share `takePieces`, which walks the separators from left to right and hands over the
 * text between them. Placeholder filling is built on that replacement. Only the character
 * functions look at how bytes form characters; the rest compare plain bytes.
 */
#include "common/util/text.h"

#include <fmt/printf.h>

#include <algorithm>

namespace {

constexpr auto kNowhere = std::string_view::npos;

std::size_t findPattern(std::string_view text, std::string_view pattern) {
  // `find` reports an empty pattern at 0, which would keep `takePieces` looping without moving on.
  return pattern.empty() ? kNowhere : text.find(pattern);
}

/// Calls `onPiece` with what stands before each separator, and gives what follows the last.
std::string_view takePieces(std::string_view text, std::string_view separator, auto onPiece) {
  for (auto at = findPattern(text, separator); at != kNowhere; at = findPattern(text, separator)) {
    onPiece(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  return text;
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // The replacement goes straight to the result and is not searched, so it may contain `from`.
  const auto rest = takePieces(text, from, [&](std::string_view piece) { result.append(piece).append(to); });
  result += rest;
  return result;
}

bool isContinuationByte(char byte) {
  // UTF-8 bytes after the first of a character have the form 10xxxxxx.
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

void StrSplit(std::string_view text, std::vector<std::string>& pieces, std::string_view separator) {
  if (text.empty()) {
    pieces.clear();
    return;
  }
  // Splitting "a,,b" at "," appends "a", an empty piece and "b". Without a separator the whole
  // text is the one piece.
  const auto last = takePieces(text, separator, [&](std::string_view piece) { pieces.emplace_back(piece); });
  pieces.emplace_back(last);
}

std::string StrSkip(std::string_view text, std::string_view skipped) {
  std::string result{text};
  std::erase_if(result, [skipped](char byte) { return skipped.find(byte) != kNowhere; });
  return result;
}

std::string StrBr(std::string_view text) {
  return replaced(text, "<br>", "\r\n");
}

std::string linefeedDel(std::string_view text) {
  return replaced(text, "\n", " ");
}

std::string ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  ReplaceString(text, from, to);
  return text;
}

void ReplaceString(std::string& text, std::string_view from, std::string_view to) {
  // The result is built in full before `text` is overwritten, so `from` and `to` may be views into
  // `text`.
  text = replaced(text, from, to);
}

void replaceStr(std::string& text, std::string_view from, std::string_view to) {
  // Repeating "a" to "aa" would always leave a new match, hence the single pass.
  if (findPattern(to, from) != kNowhere) {
    ReplaceString(text, from, to);
    return;
  }
  // A longer replacement can form its pattern for ever ("ab" to "bbaa"), so it gets one turn for each byte.
  const std::size_t maxTurns = to.size() > from.size() ? text.size() : kNowhere;
  // Searching from the start again finds matches that a replacement has joined: removing "ab"
  // turns "aabb" into "ab" and then into nothing. Replacements that are not longer need no limit,
  // since they shrink the text or move it steadily one way in byte order.
  for (std::size_t turn = 0; turn < maxTurns; ++turn) {
    const auto at = findPattern(text, from);
    if (at == kNowhere) return;
    text.replace(at, from.size(), to);
  }
}

void StrReplace_SNumber(const std::vector<std::string>& values, std::string& text) {
  StrReplaceVecterStringIndex(values, "<s%d>", text);
}

void StrReplaceVecterStringIndex(const std::vector<std::string>& values, std::string_view format, std::string& text) {
  int index = 0;
  // Values go in one after another, so a placeholder inside an earlier value is filled by a later
  // one: "<s0>" with the values "<s1>" and "x" ends as "x".
  for (const auto& value : values) ReplaceString(text, fmt::sprintf(format, index++), value);
}

void StrReplaceVecterString(const std::vector<std::string>& values, std::string_view key, std::string& text) {
  for (const auto& value : values) ReplaceString(text, key, value);
}

void StrPushInt(std::vector<std::string>& values, int number) {
  values.push_back(std::to_string(number));
}

void StrAddStr(std::string_view pattern, std::string& out, const std::vector<std::string>& values) {
  auto value = values.begin();
  const auto rest = takePieces(pattern, "<s>", [&](std::string_view piece) {
    out += piece;
    // With the single value "1", "a<s>b<s>c" becomes "a1bc". Surplus values are ignored.
    if (value != values.end()) out += *value++;
  });
  out += rest;
}

std::size_t CharCount(std::string_view text) {
  return text.size() - std::ranges::count_if(text, isContinuationByte);
}

int numCharacterUTF8(char lead) {
  return static_cast<unsigned char>(lead) < 0x80 ? 1 : 3;
}

std::string strLastInsertComma(std::string_view text, std::size_t limit) {
  if (limit == 0 || CharCount(text) <= limit) return std::string{text};
  // Keeps at least one character, even for a limit of 1. A limit of 5 turns "abcdefg" into
  // "abcd...".
  const std::size_t kept = std::max<std::size_t>(1, limit - 1);
  std::size_t end = 0;
  // `end` can pass the end of the text when the last character is narrower than assumed; `substr`
  // then stops at the end.
  for (std::size_t count = 0; count < kept && end < text.size(); ++count) end += numCharacterUTF8(text[end]);
  return std::string{text.substr(0, end)} + "...";
}
