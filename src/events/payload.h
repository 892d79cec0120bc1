#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

/// The payload of a UI event: values written one after another, and read back in the same order.
///
/// A value is a bool, a 32-bit integer, an `int64_t`, an enum (as 32 bits), a float, a point, a text, a plain record,
/// an object, or a vector of any of these. An object travels as a weak handle, and reads as null once it is gone.
/// Payloads never leave the process.
namespace simple {

/// A struct of numbers without padding, which travels as its bytes.
template <class T>
concept PlainRecord = std::is_class_v<T> && std::is_aggregate_v<T> && std::has_unique_object_representations_v<T>;

/// Anything else, such as a `size_t` or a `double`, would not be what its reader expects, so it does not compile.
template <class T>
concept FixedValue = std::same_as<T, bool> || std::same_as<T, int32_t> || std::same_as<T, uint32_t> ||
    std::same_as<T, int64_t> || std::same_as<T, float> || std::same_as<T, engine::Vec2> || PlainRecord<T>;

class mem_ostream {
 public:
  /// A payload of these values.
  template <class... Values>
  [[nodiscard]] static mem_ostream of(const Values&... values) {
    mem_ostream payload;
    static_cast<void>((payload << ... << values));
    return payload;
  }

  void write(const void* bytes, size_t count) { bytes_.append(static_cast<const char*>(bytes), count); }

  template <FixedValue T>
  mem_ostream& operator<<(const T& value) {
    write(&value, sizeof value);
    return *this;
  }
  template <class E>
  requires std::is_enum_v<E> mem_ostream& operator<<(E value) { return *this << static_cast<int32_t>(value); }
  mem_ostream& operator<<(std::string_view text);
  mem_ostream& operator<<(const engine::Object* object);
  template <class T>
  mem_ostream& operator<<(const std::vector<T>& values) {
    *this << static_cast<uint32_t>(values.size());
    for (const T& value : values) *this << value;
    return *this;
  }
  /// Appends another payload.
  mem_ostream& operator<<(const mem_ostream& other);

 private:
  friend class mem_istream;

  std::string bytes_;
};

/// Reading past the end is a programming error: it throws `std::runtime_error`, and nothing catches that.
class mem_istream {
 public:
  mem_istream() = default;
  explicit mem_istream(mem_ostream written) : bytes_(std::move(written.bytes_)) {}

  /// Whether nothing is left to read.
  [[nodiscard]] bool empty() const { return position_ == bytes_.size(); }

  template <class T>
  [[nodiscard]] T read() {
    T value{};
    read(value);
    return value;
  }

  template <FixedValue T>
  void read(T& value) {
    take(sizeof value).copy(reinterpret_cast<char*>(&value), sizeof value);
  }
  template <class E>
  requires std::is_enum_v<E>
  void read(E& value) { value = static_cast<E>(read<int32_t>()); }
  /// A text with its length in front, and one whose length has been read already.
  void read(std::string& text);
  void read(std::string& text, size_t length) { text = take(length); }
  /// Null when the object is gone or is not a `T`.
  template <class T>
  void read(T*& object) {
    object = dynamic_cast<T*>(read<engine::ObjectHandle>().resolve());
  }
  template <class T>
  void read(std::vector<T>& values) {
    values.clear();
    for (auto count = read<int32_t>(); count > 0; --count) values.push_back(read<T>());
  }
  /// A last value that the sender may leave out.
  template <class T>
  void read(std::optional<T>& value) {
    value = empty() ? std::nullopt : std::optional{read<T>()};
  }

 private:
  std::string_view take(size_t count);

  std::string bytes_;
  size_t position_ = 0;
};

}  // namespace simple
