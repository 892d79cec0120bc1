#include "engine/storage/key_value_store.h"

#include <json/json.h>

#include <charconv>
#include <filesystem>
#include <sstream>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

std::optional<Values> parse(const std::string& text) {
  Json::CharReaderBuilder reader;
  Json::CharReaderBuilder::strictMode(&reader.settings_);
  std::istringstream stream(text);
  Json::Value root;
  try {
    if (!Json::parseFromStream(reader, stream, &root, nullptr) || !root.isObject()) return std::nullopt;
  } catch (const Json::Exception&) {  // Nested too deeply.
    return std::nullopt;
  }

  Values values;
  for (const std::string& key : root.getMemberNames()) {
    if (!root[key].isString()) return std::nullopt;
    values[key] = root[key].asString();
  }
  return values;
}

std::string serialize(const Values& values) {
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
  if (!std::filesystem::exists(path_, error)) return;
  if (auto values = parse(readFile(path_).value_or(""))) {
    values_ = std::move(*values);
    return;
  }
  const std::string copy = path_ + ".damaged";
  std::filesystem::rename(path_, copy, error);
  log::warning("the settings in {} are damaged and start afresh ({})", path_,
               error ? error.message() : "the old file is kept as " + copy);
}

std::optional<std::string> KeyValueStore::find(std::string_view key) const {
  const std::lock_guard lock(mutex_);
  const auto entry = values_.find(key);
  if (entry == values_.end()) return std::nullopt;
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
  unsaved_ = !path_.empty() && !writeFileAtomically(path_, serialize(values_));
  if (unsaved_) log::error("cannot write the settings to {}", path_);
  return !unsaved_;
}

}  // namespace engine
