#pragma once

#include "data/reply.h"
#include "engine/scene/geometry.h"

/// Reads the arguments of an event, which follow its name in a JSON array, one after another.
class EventArgs {
 public:
  explicit EventArgs(Reply array) : array_{array} {}

  /// False once an argument has failed to convert.
  [[nodiscard]] bool ok() const { return ok_; }
  /// Whether the next argument is there, and is neither null nor an empty array or object.
  [[nodiscard]] bool hasMore() const { return !array_[index_].json().empty(); }
  [[nodiscard]] int remaining() const { return array_.size() - index_; }

  /// A missing argument reads as 0, false or the empty text.
  template <class T>
  [[nodiscard]] T next() {
    return convert<T>(array_[index_++]);
  }

  template <class... Fields>
  void read(Fields&... fields) {
    ((fields = next<Fields>()), ...);
  }

  /// Stops at the first that is missing, and leaves the remaining fields as they are.
  template <class... Fields>
  void readOptional(Fields&... fields) {
    ((hasMore() ? read(fields) : void()), ...);
  }

  /// Two arguments, with their fractions cut off.
  [[nodiscard]] engine::Vec2 wholePoint();
  /// The same from one argument, [x, y].
  [[nodiscard]] engine::Vec2 nestedPoint();

 private:
  template <class T>
  [[nodiscard]] T convert(Reply element) {
    const auto value = element.get<T>();
    if (!value && !element.isNull()) ok_ = false;
    return value.value_or(T{});
  }

  Reply array_;
  int index_ = 1;
  bool ok_ = true;
};
