#pragma once

#include <json/value.h>

#include <functional>
#include <ranges>
#include <string>
#include <type_traits>

#include "server/store/record.h"

namespace server {

/// A value as replies and pushes carry it: an enum or a bool as a number, a collection or a pair as an array.
template <class T>
Json::Value toWire(T&& value) {
  using Plain = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<Plain, Json::Value>) {
    return std::forward<T>(value);
  } else if constexpr (Text<Plain>) {
    return std::string{value};
  } else if constexpr (Collection<Plain>) {
    Json::Value array{Json::arrayValue};
    // A proxy element (a bit of a vector of flags) is read as its value type.
    using Element = std::ranges::range_value_t<Plain>;
    for (const auto& element : value) array.append(toWire(static_cast<const Element&>(element)));
    return array;
  } else {
    static_assert(!HasFields<Plain> && !std::is_pointer_v<Plain>, "Spell out its wire row with row(...)");
    return encode(value);
  }
}

/// An array of these values. A command returns one, whose elements stand in the reply from position 2 on.
template <class... Values>
Json::Value row(Values&&... values) {
  Json::Value array{Json::arrayValue};
  (array.append(toWire(std::forward<Values>(values))), ...);
  return array;
}

/// An array of `toRow(item)` for each item. The pointers that the store gives are passed on as references.
template <std::ranges::range Items, class ToRow>
Json::Value rows(Items&& items, ToRow toRow) {
  Json::Value array{Json::arrayValue};
  for (auto&& item : items) {
    if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(item)>>) {
      array.append(toWire(std::invoke(toRow, *item)));
    } else {
      array.append(toWire(std::invoke(toRow, item)));
    }
  }
  return array;
}

/// The elements of `first`, then those of `second`.
[[nodiscard]] inline Json::Value joined(Json::Value first, Json::Value second) {
  for (Json::Value& element : second) first.append(std::move(element));
  return first;
}

}  // namespace server
