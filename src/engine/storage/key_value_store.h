#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The settings that outlive a run. Usable from any thread.
///
/// Every change is written through at once, by rename, to a file that only its owner can read, and to a copy beside it
/// that stands in for what a damaged file has lost. A missing key, or one whose value is not of the kind asked for,
/// gives the fallback.
class KeyValueStore {
 public:
  /// The name of the game's store inside its writable directory.
  static constexpr std::string_view kFileName = "settings.json";

  static KeyValueStore& instance();

  /// Replaces the contents with the file's. Of a damaged file, every entry that can be read is kept and the rest comes
  /// from the copy, or is dropped; the file itself is kept as `<path>.damaged`, or under the first free
  /// `<path>.damaged-N`. Before this call, or with an empty path, the store lives in memory only.
  void open(std::string path);
  /// True once after `open` found damage, so that the player hears of it once.
  [[nodiscard]] bool takeDamageNotice();

  [[nodiscard]] bool contains(std::string_view key) const;
  [[nodiscard]] std::string getString(std::string_view key, std::string_view fallback = {}) const;
  [[nodiscard]] bool getBool(std::string_view key, bool fallback = false) const;
  [[nodiscard]] int getInt(std::string_view key, int fallback = 0) const;
  [[nodiscard]] int64_t getInt64(std::string_view key, int64_t fallback = 0) const;
  [[nodiscard]] float getFloat(std::string_view key, float fallback = 0) const;

  void setString(std::string_view key, std::string_view value);
  void setBool(std::string_view key, bool value);
  void setInt(std::string_view key, int64_t value);
  void setFloat(std::string_view key, float value);
  void remove(std::string_view key);

  /// Tries again to write what could not be written; true when the file is up to date.
  bool flush();

 private:
  [[nodiscard]] std::optional<std::string> find(std::string_view key) const;
  bool save();

  mutable std::mutex mutex_;
  std::string path_;
  std::map<std::string, std::string, std::less<>> values_;
  bool unsaved_ = false;
  bool damaged_ = false;
};

}  // namespace engine
