/*
 * Holds two word lists, one for masking texts and one for judging names, each loaded from its own
 * CSV file. A name has to pass a byte check first and then the search of the name list.
 */
#include "guild/model/chat_slang_filter.h"

#include <cstdint>

#include "common/util/text.h"
#include "data/csv_reader.h"
#include "data/normal_data_mgr.h"

ChatSlangFilter* ChatSlangFilter::getInstancePtr() {
  // Made on the first call and never deleted, so the pointer stays valid until the program ends.
  static auto* const filter = new ChatSlangFilter;
  return filter;
}

void ChatSlangFilter::LoadData() {
  ChatSlangListLoad("jsondata/slang.csv");
  NickSlangListLoad("jsondata/nickslang.csv");
}

void ChatSlangFilter::ChatSlangListLoad(std::string_view path) {
  // Emptied before the load, so a second load replaces the words instead of adding to them.
  chatWords_ = {};
  ChatListLoad(path, chatWords_);
}

void ChatSlangFilter::NickSlangListLoad(std::string_view path) {
  nameWords_ = {};
  ChatListLoad(path, nameWords_);
}

void ChatSlangFilter::Clear() {
  chatWords_ = {};
  nameWords_ = {};
}

bool ChatSlangFilter::IsNickSlang(std::string_view name) const {
  ChatID* payload = nullptr;
  // Passing a payload selects the has_filter overload that answers true for a fit name, the
  // reverse of the one that reports a found word.
  return CheckUtf(name) && nameWords_.has_filter(name, payload);
}

bool ChatSlangFilter::CheckUtf(std::string_view name) {
  const auto isWithin = [name](size_t at, uint8_t low, uint8_t high) {
    // The bounds test comes first, so a character cut off at the end of the name fails instead of
    // being read past the end.
    return at < name.size() && static_cast<uint8_t>(name[at]) >= low && static_cast<uint8_t>(name[at]) <= high;
  };
  for (size_t at = 0; at < name.size(); ++at) {
    // A control byte would reach the server and other players' screens unseen.
    if (isWithin(at, 0x00, 0x1F) || isWithin(at, 0x7F, 0x7F)) return false;
    if (isWithin(at, 0x00, 0xBF)) continue;
    if (!isWithin(at, 0xEA, 0xED) || !isWithin(at + 1, 0x80, 0xBF) || !isWithin(at + 2, 0x80, 0xBF)) return false;
    // The loop's own step adds the third byte: a character starting at 0 moves on to 3.
    at += 2;
  }
  return true;
}

void ChatSlangFilter::EraseNum(std::string& text) {
  text = StrSkip(text, "0123456789");
}

void ChatSlangFilter::ChatListLoad(std::string_view path, ChatFilter& target) {
  csv::istringstream rows;
  if (!NNormalDataMgr::LoadCsvData(path, rows)) return;
  while (rows.read_line()) target.add_filter(rows.next<std::string>());
}
