#pragma once

#include <cstddef>
#include <type_traits>

// An enum that data files spell by name is written once, as a list of X(Enumerator, value, "name in data files").
// Its header turns the list into enumerators with this macro, and NStringToEnum turns it into names.
#define CORVANE_ENUMERATOR(enumerator, value, name) enumerator = (value),

template <class T>
concept Enum = std::is_enum_v<T>;

/// The number of an enumerator, as tables and the wire carry it.
template <Enum E>
[[nodiscard]] constexpr int toInt(E value) {
  return static_cast<int>(value);
}

/// The number of an enumerator, as an array index. An unknown name (-1) is out of range for every array.
template <Enum E>
[[nodiscard]] constexpr std::size_t toIndex(E value) {
  return static_cast<std::size_t>(value);
}

/// The enumerator of a number. A number without a name is kept as it is.
template <Enum E>
[[nodiscard]] constexpr E toEnum(int number) {
  return static_cast<E>(number);
}

/// Lets fmt print the game's enums as numbers.
template <Enum E>
constexpr int format_as(E value) {
  return toInt(value);
}
