#pragma once

#include <json/value.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/reply.h"
#include "registry/enums.h"
#include "server/frame/wire.h"

namespace server {

/// The keys of a command's body. Each reader refuses the command with `InvalidParameter` when the key is missing or
/// its value is of the wrong kind or out of range.
class Args {
 public:
  /// Far above any real amount, and small enough that a count times a price fits 64 bits.
  static constexpr int kMaxCount = 1'000'000'000;

  /// One key of a body that is written in code.
  struct Entry {
    template <class T>
    Entry(const char* key, const T& value) : key{key}, value{toWire(value)} {}

    const char* key;
    Json::Value value;
  };

  Args() = default;
  Args(std::initializer_list<Entry> entries);
  [[nodiscard]] static Args fromJson(Json::Value body);

  [[nodiscard]] bool has(std::string_view key) const { return !raw(key).isNull(); }

  [[nodiscard]] int integer(std::string_view key, int min = std::numeric_limits<int>::min(),
                            int max = std::numeric_limits<int>::max()) const;
  /// From 1 to `max`.
  [[nodiscard]] int count(std::string_view key, int max = kMaxCount) const { return integer(key, 1, max); }
  /// An unsigned 32-bit number, which may be 0.
  [[nodiscard]] uint32_t id(std::string_view key) const;
  template <Enum E>
  [[nodiscard]] E choice(std::string_view key, E first, E last) const {
    return toEnum<E>(integer(key, toInt(first), toInt(last)));
  }
  /// Valid UTF-8, which may be empty.
  [[nodiscard]] std::string text(std::string_view key, int maxCharacters) const;

  [[nodiscard]] std::vector<int> integers(std::string_view key) const;
  /// A list in which no id but 0, an empty slot, comes twice.
  [[nodiscard]] std::vector<uint32_t> ids(std::string_view key) const;
  /// A list of [id, count] with distinct ids and counts from 0 to `kMaxCount`.
  [[nodiscard]] std::vector<std::pair<int, int>> counts(std::string_view key) const;

  /// Unchecked, for any other shape.
  [[nodiscard]] Reply raw(std::string_view key) const { return Reply{body_}[key]; }
  [[nodiscard]] const Json::Value& json() const { return body_; }

 private:
  [[nodiscard]] Reply list(std::string_view key) const;

  Json::Value body_{Json::objectValue};
};

}  // namespace server
