#pragma once

#include <json/value.h>

#include <algorithm>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "data/reply.h"
#include "engine/net/json_text.h"
#include "server/store/database.h"

/// Inside a struct, lists the members that are stored, under their names: numbers, enums, bool, `std::string`,
/// `Json::Value`, other structs with this macro, and vectors, arrays, sets, maps, pairs and optionals of these.
/// A member that is added later reads as its default in old rows; one that is renamed loses its values.
#define SERVER_FIELDS(...)        \
  auto fields() {                 \
    return std::tie(__VA_ARGS__); \
  }                               \
  auto fields() const {           \
    return std::tie(__VA_ARGS__); \
  }                               \
  static constexpr std::string_view kFieldNames = #__VA_ARGS__

/// Makes a struct with `SERVER_FIELDS` a record: names its table and the members of its key, which are not repeated
/// among the fields. The `Store` creates the table when it is first used.
#define SERVER_TABLE(name, ...)                        \
  auto key() {                                         \
    return std::tie(__VA_ARGS__);                      \
  }                                                    \
  auto key() const {                                   \
    return std::tie(__VA_ARGS__);                      \
  }                                                    \
  static constexpr std::string_view kTableName = name; \
  static constexpr std::string_view kKeyNames = #__VA_ARGS__

/// Gives a record further indexes, for its queries: SERVER_INDEXES("owner", "x, y").
#define SERVER_INDEXES(...) static constexpr std::string_view kIndexes[] = {__VA_ARGS__}

namespace server {

template <class T>
concept HasFields = requires {
  T::kFieldNames;
};
template <class T>
concept Record = HasFields<T> && requires {
  T::kTableName;
};

/// A record with members worked out from the others, such as a search key, by its `derive()`. The store calls it before
/// each write, and over the rows that were stored before a derived member was added.
template <class T>
concept Derived = Record<T> && requires(T& record) {
  record.derive();
};

template <class T>
concept Text = std::is_convertible_v<T, std::string_view>;
template <class T>
concept Whole = std::is_integral_v<T> || std::is_enum_v<T>;
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept Pair = requires(T pair) {
  pair.first;
  pair.second;
};
template <class T>
concept Collection = std::ranges::range<T> && !Text<T> && !std::is_same_v<T, Json::Value>;

/// The names in a macro's argument list.
[[nodiscard]] std::vector<std::string> splitNames(std::string_view list);

/// Every stored member as a tuple of references, the key first.
template <class T>
requires HasFields<std::remove_const_t<T>>
auto membersOf(T& value) {
  if constexpr (Record<std::remove_const_t<T>>) {
    return std::tuple_cat(value.key(), value.fields());
  } else {
    return value.fields();
  }
}

template <HasFields T>
const std::vector<std::string>& memberNames() {
  static const auto names = [] {
    if constexpr (Record<T>) return splitNames(std::string{T::kKeyNames} + "," + std::string{T::kFieldNames});
    return splitNames(T::kFieldNames);
  }();
  return names;
}

/// Calls `visit(index, member)` for every stored member.
template <class T, class Visitor>
void forEachMember(T& value, Visitor visit) {
  size_t index = 0;
  std::apply([&](auto&... member) { (visit(index++, member), ...); }, membersOf(value));
}

/// The stored form of a value that has no column of its own.
template <class T>
Json::Value encode(const T& value) {
  if constexpr (HasFields<T>) {
    Json::Value object{Json::objectValue};
    forEachMember(value, [&](size_t index, const auto& member) { object[memberNames<T>()[index]] = encode(member); });
    return object;
  } else if constexpr (Collection<T>) {
    Json::Value array{Json::arrayValue};
    for (const auto& element : value) array.append(encode<typename T::value_type>(element));
    return array;
  } else if constexpr (Pair<T>) {
    Json::Value array;
    array.append(encode(value.first));
    array.append(encode(value.second));
    return array;
  } else if constexpr (Optional<T>) {
    return value ? encode(*value) : Json::Value{};
  } else if constexpr (Whole<T>) {
    return static_cast<Json::Int64>(value);
  } else {
    return value;
  }
}

template <class T>
void decode(Reply json, T& value) {
  if constexpr (HasFields<T>) {
    forEachMember(value, [&](size_t index, auto& member) {
      const std::string& name = memberNames<T>()[index];
      if (json.isObject() && json.json().isMember(name)) decode(json[name], member);
    });
  } else if constexpr (requires { typename T::mapped_type; }) {
    value.clear();
    for (const Reply entry : json) decode(entry[1], value[entry[0].as<typename T::key_type>()]);
  } else if constexpr (Collection<T> && requires { value.clear(); }) {
    value.clear();
    for (const Reply stored : json) {
      typename T::value_type element{};
      decode(stored, element);
      value.insert(value.end(), std::move(element));
    }
  } else if constexpr (Collection<T>) {
    for (int index = 0; auto& element : value) decode(json[index++], element);
  } else if constexpr (Pair<T>) {
    decode(json[0], value.first);
    decode(json[1], value.second);
  } else if constexpr (Optional<T>) {
    value.reset();
    if (!json.isNull()) decode(json, value.emplace());
  } else if constexpr (std::is_same_v<T, Json::Value>) {
    value = json.json();
  } else {
    value = json.as<T>();
  }
}

/// Compares what would be stored, so that records need no `operator==`.
template <class T>
bool storesSame(const T& a, const T& b) {
  if constexpr (HasFields<T>) {
    return storesSame(membersOf(a), membersOf(b));
  } else if constexpr (Collection<T>) {
    return std::ranges::equal(a, b, storesSame<typename T::value_type>);
  } else if constexpr (Optional<T>) {
    return a && b ? storesSame(*a, *b) : !a && !b;
  } else if constexpr (requires { std::tuple_size<T>::value; }) {
    return [&]<size_t... I>(std::index_sequence<I...>) {
      return (storesSame(std::get<I>(a), std::get<I>(b)) && ...);
    }
    (std::make_index_sequence<std::tuple_size_v<T>>{});
  } else {
    return a == b;
  }
}

/// Numbers and texts get a plain column, which queries can use; anything else is kept as JSON text.
template <class T>
Cell toCell(const T& value) {
  if constexpr (Whole<T>) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<double>(value);
  } else if constexpr (Text<T>) {
    return std::string{value};
  } else {
    return engine::toJsonText(encode(value));
  }
}

template <class T>
void fromCell(const Cell& cell, T& value) {
  if constexpr (Whole<T> || std::is_floating_point_v<T>) {
    if (const auto* whole = std::get_if<int64_t>(&cell)) value = static_cast<T>(*whole);
    if constexpr (std::is_floating_point_v<T>) {
      if (const auto* real = std::get_if<double>(&cell)) value = static_cast<T>(*real);
    }
  } else if (const auto* text = std::get_if<std::string>(&cell)) {
    if constexpr (Text<T>) {
      value = *text;
    } else if (const auto json = engine::parseJsonText(*text)) {
      decode(*json, value);
    }
  }
}

template <class... Values>
std::vector<Cell> toCells(const std::tuple<Values...>& values) {
  return std::apply([](const auto&... value) { return std::vector<Cell>{toCell(value)...}; }, values);
}

/// For each stored member, whether it differs between the two records.
template <Record T>
std::vector<bool> changedMembers(const T& a, const T& b) {
  return std::apply(
      [&](const auto&... ofA) {
        return std::apply([&](const auto&... ofB) { return std::vector<bool>{!storesSame(ofA, ofB)...}; },
                          membersOf(b));
      },
      membersOf(a));
}

}  // namespace server
