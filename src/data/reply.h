#pragma once

#include <json/value.h>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

/// Parses JSON text. Gives nothing for text that is malformed or nested too deeply; never throws.
[[nodiscard]] std::optional<Json::Value> parseJson(std::string_view text);

/// A forgiving, read-only view of JSON that came from outside: a reply, a push, a request or a file.
///
/// Nothing here throws. A place that does not exist is a view of null, and a value that cannot be converted reads as
/// the neutral value: 0, false, an empty text, an empty list.
///
///     const auto [gold, gems] = reply[2].as<int64_t, int64_t>();
///     for (const Reply row : reply["cards"]) add(row[0].as<CardId>(), row[1].valueOr(1));
///
/// A view is two words, is passed by value, and points into the document, which must outlive it. Views never point
/// at each other, so chains of temporaries are safe, also in a range-for.
class Reply {
 public:
  class Iterator;

  /// A view of null.
  Reply() = default;
  Reply(const Json::Value& json) : json_{&json} {}
  /// The view would outlive a temporary document.
  Reply(const Json::Value&&) = delete;

  /// The element of an array.
  template <std::integral Index>
  [[nodiscard]] Reply operator[](Index index) const {
    return element(static_cast<std::size_t>(index));
  }
  /// The member of an object.
  [[nodiscard]] Reply operator[](std::string_view key) const;

  /// The same view, in which numbers sent as text ("42") also read as numbers. Its children inherit this.
  [[nodiscard]] Reply withTextNumbers() const { return {json_, true}; }

  /// True for null and for a place that does not exist.
  [[nodiscard]] bool isNull() const { return json_->isNull(); }
  [[nodiscard]] bool isArray() const { return json_->isArray(); }
  [[nodiscard]] bool isObject() const { return json_->isObject(); }
  [[nodiscard]] bool isNumber() const { return json_->isNumeric(); }
  [[nodiscard]] bool isString() const { return json_->isString(); }
  [[nodiscard]] bool isBool() const { return json_->isBool(); }
  [[nodiscard]] bool has(std::string_view key) const { return !(*this)[key].isNull(); }

  /// The number of elements of an array; 0 for anything else.
  [[nodiscard]] int size() const { return isArray() ? static_cast<int>(json_->size()) : 0; }
  [[nodiscard]] bool empty() const { return size() == 0; }

  /// The value, or nothing if it cannot be converted. `T` is one of:
  /// - an integer or an enum: from a number that fits (fractions are cut off) or a bool;
  /// - a floating-point type: from a number that fits or a bool;
  /// - `bool`: from a bool or a number;
  /// - `std::string`: from a text, or from a number or bool, which is written out;
  /// - `Reply`: the view itself, for a nested place in `as<A, B, ...>()`.
  template <class T>
  [[nodiscard]] std::optional<T> get() const;

  /// The value, or the neutral value of `T`.
  template <class T>
  [[nodiscard]] T as() const {
    return get<T>().value_or(T{});
  }

  /// The first elements of an array as a tuple, each read with `as`.
  template <class A, class B, class... Rest>
  [[nodiscard]] std::tuple<A, B, Rest...> as() const {
    std::tuple<A, B, Rest...> values;
    std::apply([this](auto&... value) { this->readInto(value...); }, values);
    return values;
  }

  /// The value, or `fallback`.
  template <class T>
  [[nodiscard]] T valueOr(T fallback) const {
    return get<T>().value_or(std::move(fallback));
  }
  [[nodiscard]] std::string valueOr(const char* fallback) const { return valueOr<std::string>(fallback); }

  /// Stores the first elements of an array in `fields`, each read with `as`.
  template <class... Fields>
  void readInto(Fields&... fields) const {
    std::size_t index = 0;
    ((fields = element(index++).template as<Fields>()), ...);
  }

  /// Every element of an array, each read with `as`.
  template <class T>
  [[nodiscard]] std::vector<T> list() const {
    std::vector<T> values;
    values.reserve(static_cast<std::size_t>(size()));
    for (int index = 0; index < size(); ++index) values.push_back((*this)[index].template as<T>());
    return values;
  }

  /// The members of an object in the order of their keys; empty for anything else.
  [[nodiscard]] std::vector<std::pair<std::string, Reply>> members() const;

  /// Walks the elements of an array; anything else has none.
  [[nodiscard]] Iterator begin() const;
  [[nodiscard]] Iterator end() const;

  /// The value in view, to copy or pass on.
  [[nodiscard]] const Json::Value& json() const { return *json_; }

 private:
  Reply(const Json::Value* json, bool textNumbers) : json_{json}, textNumbers_{textNumbers} {}

  [[nodiscard]] Reply element(std::size_t index) const;
  [[nodiscard]] std::optional<std::int64_t> signedNumber() const;
  [[nodiscard]] std::optional<std::uint64_t> unsignedNumber() const;
  [[nodiscard]] std::optional<double> realNumber() const;
  [[nodiscard]] std::optional<std::string> text() const;

  const Json::Value* json_ = &Json::Value::nullSingleton();
  bool textNumbers_ = false;
};

class Reply::Iterator {
 public:
  using value_type = Reply;
  using difference_type = std::ptrdiff_t;

  Iterator() = default;
  Iterator(Reply array, int index) : array_{array}, index_{index} {}

  Reply operator*() const { return array_[index_]; }
  Iterator& operator++() {
    ++index_;
    return *this;
  }
  Iterator operator++(int) { return {array_, index_++}; }
  bool operator==(const Iterator& other) const { return index_ == other.index_; }

 private:
  Reply array_;
  int index_ = 0;
};

inline Reply::Iterator Reply::begin() const {
  return {*this, 0};
}
inline Reply::Iterator Reply::end() const {
  return {*this, size()};
}

template <class T>
std::optional<T> Reply::get() const {
  using Limits = std::numeric_limits<T>;
  if constexpr (std::is_same_v<T, Reply>) {
    return *this;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return text();
  } else if constexpr (std::is_same_v<T, bool>) {
    if (const auto number = realNumber()) return *number != 0;
  } else if constexpr (std::is_enum_v<T>) {
    if (const auto number = get<std::underlying_type_t<T>>()) return static_cast<T>(*number);
  } else if constexpr (std::is_floating_point_v<T>) {
    const auto number = realNumber();
    if (number && *number >= Limits::lowest() && *number <= Limits::max()) return static_cast<T>(*number);
  } else if constexpr (std::is_signed_v<T>) {
    const auto number = signedNumber();
    if (number && *number >= Limits::min() && *number <= Limits::max()) return static_cast<T>(*number);
  } else {
    static_assert(std::is_unsigned_v<T>, "Reply reads numbers, enums, bool, std::string and Reply");
    const auto number = unsignedNumber();
    if (number && *number <= Limits::max()) return static_cast<T>(*number);
  }
  return std::nullopt;
}
