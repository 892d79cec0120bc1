/*
 * Keeps settings as text in a sorted map and writes the whole map out as one JSON object after
 * each change. The typed setters turn their value into text and end in `setString`; the typed
 * getters go through `find` and convert back. `open` loads the file, and if parts of it are
 * unreadable it salvages pairs from the raw text, fills gaps from the backup and saves the result.
 * The public methods take the mutex, directly or through `find` and `setString`, while `save`
 * expects its caller to hold it. `unsaved_` records a failed write of the main file for `flush` to
 * retry.
 */
#include "engine/storage/key_value_store.h"

#include <json/json.h>

#include <cctype>
#include <charconv>
#include <filesystem>
#include <memory>
#include <sstream>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

/// The text of a JSON string that starts at `at`, with its quotes, and `at` moved past it; nothing when it does not
/// end.
std::optional<std::string_view> nextQuoted(std::string_view text, size_t& at) {
  // `at` is left alone when nothing is found, and otherwise moves forward by at least two
  // characters, which is what ends the loop in `salvage`.
  const size_t start = text.find('"', at);
  if (start == std::string_view::npos) return std::nullopt;
  for (size_t index = start + 1; index < text.size(); ++index) {
    if (text[index] == '\\') {
      // Skips the escaped character, so that the quote in `"a\"b"` does not end the string.
      ++index;
    } else if (text[index] == '"') {
      at = index + 1;
      return text.substr(start, index + 1 - start);
    }
  }
  return std::nullopt;
}

// Leaves unescaping to the JSON parser; a string with an invalid escape gives nothing, and
// `salvage` then drops its pair.
std::optional<std::string> decoded(std::string_view quoted) {
  Json::CharReaderBuilder reader;
  Json::CharReaderBuilder::strictMode(&reader.settings_);
  const std::unique_ptr<Json::CharReader> parser{reader.newCharReader()};
  // Strict reading takes only an array or an object as the whole text.
  const std::string text = fmt::format("[{}]", quoted);
  Json::Value value;
  if (!parser->parse(text.data(), text.data() + text.size(), &value, nullptr) || !value[0].isString()) {
    return std::nullopt;
  }
  return value[0].asString();
}

// Moves `at` onto the next character that is no space, but not past it. At the end of the text it
// gives '\0', which matches neither of the characters that `salvage` looks for.
char nextVisible(std::string_view text, size_t& at) {
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  return at < text.size() ? text[at] : '\0';
}

/// Every `"key": "text"` pair that can be read, in order, up to where the text breaks off.
void salvage(std::string_view text, Values& values) {
  for (size_t at = 0;;) {
    const auto key = nextQuoted(text, at);
    if (!key) return;
    // A string without a colon after it is no key, and the search goes on from here. In `"a": 5,
    // "b": "x"` the key "a" is given up at the 5, and the next round finds "b" with its text.
    if (nextVisible(text, at) != ':') continue;
    ++at;
    if (nextVisible(text, at) != '"') continue;
    const auto value = nextQuoted(text, at);
    if (!value) return;
    const auto readKey = decoded(*key);
    const auto readValue = decoded(*value);
    // Of a repeated key, the last readable pair wins.
    if (readKey && readValue) values[*readKey] = *readValue;
  }
}

/// Keeps all that can be read; false when anything could not be.
bool parse(const std::string& text, Values& values) {
  // Strict mode also refuses comments and repeated keys, so a file with either goes to `salvage`.
  Json::CharReaderBuilder reader;
  Json::CharReaderBuilder::strictMode(&reader.settings_);
  std::istringstream stream(text);
  Json::Value root;
  bool parsed = false;
  try {
    parsed = Json::parseFromStream(reader, stream, &root, nullptr) && root.isObject();
  } catch (const Json::Exception&) {  // Nested too deeply.
  }
  if (!parsed) {
    salvage(text, values);
    return false;
  }
  bool whole = true;
  for (const std::string& key : root.getMemberNames()) {
    if (root[key].isString()) {
      values[key] = root[key].asString();
    } else {
      // A value that is no string is left out, but the others are still taken.
      whole = false;
    }
  }
  return whole;
}

std::string backupOf(const std::string& path) {
  return path + ".backup";
}

/// "settings.json.damaged", or the first of "settings.json.damaged-2", "-3" ... that is free.
std::string freeName(const std::string& path) {
  std::error_code error;
  std::string name = path + ".damaged";
  // An error from `exists` counts as a free name and ends the search.
  for (int number = 2; std::filesystem::exists(name, error); ++number)
    name = fmt::format("{}.damaged-{}", path, number);
  return name;
}

std::string serialize(const Values& values) {
  // Starting from an object makes an empty store come out as `{}`. A default value would be
  // written as `null`, which `parse` refuses.
  Json::Value root(Json::objectValue);
  for (const auto& [key, value] : values) root[key] = value;
  Json::StreamWriterBuilder writer;
  writer["emitUTF8"] = true;
  return Json::writeString(writer, root) + '\n';
}

template <class Number>
Number toNumber(const std::optional<std::string>& text, Number fallback) {
  if (!text) return fallback;
  Number number{};
  const char* end = text->data() + text->size();
  const auto result = std::from_chars(text->data(), end, number);
  // The number must fill the whole text and fit its type. Read as an int, "12" gives 12, while
  // "12px", "3.5", " 12" and "99999999999" give the fallback.
  return result.ec == std::errc() && result.ptr == end ? number : fallback;
}

}  // namespace

KeyValueStore& KeyValueStore::instance() {
  static KeyValueStore store;
  return store;
}

void KeyValueStore::open(std::string path) {
  const std::lock_guard lock(mutex_);
  path_ = std::move(path);
  values_.clear();
  unsaved_ = false;

  std::error_code error;
  // A missing file is a fresh start, not damage: the backup is not consulted. An empty path ends
  // here too.
  if (!std::filesystem::exists(path_, error)) return;
  if (parse(readFile(path_).value_or(""), values_)) return;

  // What could be read stays, the copy that each save leaves beside the file fills in the rest, and the damaged file
  // is kept, never over an earlier one.
  Values kept;
  parse(readFile(backupOf(path_)).value_or(""), kept);
  // `merge` moves over only the keys that are absent. With a=1 read from the file and a=0, b=2
  // from the backup, the result is a=1, b=2.
  values_.merge(kept);
  const std::string copy = freeName(path_);
  // This has to come before `save`, which replaces both the damaged file and the backup.
  std::filesystem::copy_file(path_, copy, error);
  log::warning("some settings in {} could not be read; {} were kept ({})", path_, values_.size(),
               error ? error.message() : "the damaged file is kept as " + copy);
  damaged_ = true;
  save();
}

bool KeyValueStore::takeDamageNotice() {
  const std::lock_guard lock(mutex_);
  return std::exchange(damaged_, false);
}

std::optional<std::string> KeyValueStore::find(std::string_view key) const {
  const std::lock_guard lock(mutex_);
  const auto entry = values_.find(key);
  if (entry == values_.end()) return std::nullopt;
  // A copy is returned, since another thread may change the entry once the lock is released.
  return entry->second;
}

bool KeyValueStore::contains(std::string_view key) const {
  return find(key).has_value();
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
  return find(key).value_or(std::string(fallback));
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const {
  const auto text = find(key);
  // A missing key and a text such as "yes" both pass the second test, and so give the fallback.
  return text == "true" || (text != "false" && fallback);
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
  return toNumber(find(key), fallback);
}

int64_t KeyValueStore::getInt64(std::string_view key, int64_t fallback) const {
  return toNumber(find(key), fallback);
}

float KeyValueStore::getFloat(std::string_view key, float fallback) const {
  return toNumber(find(key), fallback);
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
  const std::lock_guard lock(mutex_);
  const auto [entry, isNew] = values_.try_emplace(std::string(key));
  // An unchanged value costs no write. `isNew` is needed because a new entry starts with empty
  // text, and would otherwise go unsaved when set to just that.
  if (!isNew && entry->second == value) return;
  entry->second = value;
  save();
}

void KeyValueStore::setBool(std::string_view key, bool value) {
  setString(key, value ? "true" : "false");
}

void KeyValueStore::setInt(std::string_view key, int64_t value) {
  setString(key, std::to_string(value));
}

void KeyValueStore::setFloat(std::string_view key, float value) {
  // fmt writes the shortest text that reads back as the same float: 0.1f becomes "0.1".
  setString(key, fmt::format("{}", value));
}

void KeyValueStore::remove(std::string_view key) {
  const std::lock_guard lock(mutex_);
  if (values_.erase(std::string(key)) > 0) save();
}

bool KeyValueStore::flush() {
  const std::lock_guard lock(mutex_);
  return !unsaved_ || save();
}

bool KeyValueStore::save() {
  // Needs `mutex_` to be held.
  const std::string text = serialize(values_);
  // The copy goes first, so that one of the two is whole whenever a write is cut short.
  if (!path_.empty() && !writeFileAtomically(backupOf(path_), text)) log::warning("cannot write {}", backupOf(path_));
  // Only the main file counts here; a failed backup is logged and not retried by `flush`. Without
  // a path nothing is written, and the save counts as done.
  unsaved_ = !path_.empty() && !writeFileAtomically(path_, text);
  if (unsaved_) log::error("cannot write the settings to {}", path_);
  return !unsaved_;
}

}  // namespace engine
