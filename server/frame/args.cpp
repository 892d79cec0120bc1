/*
 * Reads a command's JSON body as typed values and refuses the command when a value breaks its
 * reader's rule. Readers fetch a key through `raw` and test it with `check`, so every failure
 * gives the same result code. The helpers for single values serve the elements of lists too.
 */
#include "server/frame/args.h"

#include <utf8.h>

#include <set>

#include "server/frame/refusal.h"

namespace server {
namespace {

void check(bool valid) {
  require(valid, ResultCode::InvalidParameter);
}

int checkedInteger(Reply value, int min, int max) {
  // The kind is tested before the value is read, so text, null or a number too large for an int is
  // refused, not converted.
  check(value.json().isInt());
  const int number = value.as<int>();
  check(number >= min && number <= max);
  return number;
}

int anyInteger(Reply value) {
  check(value.json().isInt());
  return value.as<int>();
}

uint32_t checkedId(Reply value) {
  check(value.json().isUInt());
  return value.as<uint32_t>();
}

}  // namespace

Args::Args(std::initializer_list<Entry> entries) {
  for (const Entry& entry : entries) body_[entry.key] = entry.value;
}

Args Args::fromJson(Json::Value body) {
  check(body.isObject());
  Args args;
  args.body_ = std::move(body);
  return args;
}

int Args::integer(std::string_view key, int min, int max) const {
  return checkedInteger(raw(key), min, max);
}

uint32_t Args::id(std::string_view key) const {
  return checkedId(raw(key));
}

std::string Args::text(std::string_view key, int maxCharacters) const {
  check(raw(key).isString());
  auto text = raw(key).as<std::string>();
  // Validity comes first because `utf8::distance` throws on malformed bytes. The limit below
  // counts code points, so a two-byte letter counts once.
  check(utf8::is_valid(text.begin(), text.end()) && text.find('\0') == std::string::npos);
  check(utf8::distance(text.begin(), text.end()) <= maxCharacters);
  return text;
}

std::vector<int> Args::integers(std::string_view key) const {
  std::vector<int> numbers;
  for (const Reply element : list(key)) numbers.push_back(anyInteger(element));
  return numbers;
}

std::vector<uint32_t> Args::ids(std::string_view key) const {
  std::vector<uint32_t> ids;
  std::set<uint32_t> seen;
  for (const Reply element : list(key)) {
    const uint32_t id = ids.emplace_back(checkedId(element));
    // Zero skips the set: [5, 0, 0, 7] passes, while [5, 0, 5] is refused at its last element.
    check(id == 0 || seen.insert(id).second);
  }
  return ids;
}

std::vector<std::pair<int, int>> Args::counts(std::string_view key) const {
  std::vector<std::pair<int, int>> counts;
  std::set<int> seen;
  for (const Reply pair : list(key)) {
    counts.emplace_back(anyInteger(pair[0]), checkedInteger(pair[1], 0, kMaxCount));
    // [[3, 2], [3, 1]] is refused at the second pair.
    check(seen.insert(counts.back().first).second);
  }
  return counts;
}

Reply Args::list(std::string_view key) const {
  check(raw(key).isArray());
  return raw(key);
}

}  // namespace server
