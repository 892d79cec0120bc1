#pragma once

#include <initializer_list>
#include <map>

#include "engine/layout/element.h"
#include "engine/layout/layouts.h"
#include "engine/render/nine_slice.h"

namespace engine::layout {

class Theme;

/// What is wrong with a layout that can be used all the same.
using Faults = std::vector<std::string>;

/// What a layout is read against.
struct Context {
  const Theme& theme;
  const Layouts::StringResolver& strings;
  Faults& faults;
};

/// A width or a height: a fixed part and a fraction of the parent, or shares of the room that is left.
struct Length {
  float fixed = 0;
  float fraction = 0;
  float shares = 0;

  [[nodiscard]] bool isRelative() const { return fraction != 0 || shares > 0; }
  [[nodiscard]] float within(float room) const { return std::max(shares > 0 ? room : fixed + fraction * room, 0.0f); }
};

inline constexpr Length kFill{.shares = 1};
inline constexpr Vec2 kCenter{0.5f, 0.5f};

/// A picture, looked up anew for each copy of the layout so that the blueprint keeps no texture alive.
struct Picture {
  std::string name;
  Size size;

  [[nodiscard]] SpriteFramePtr frame() const;
};

/// Literal text, or a key that is looked up anew for each copy of the layout.
class Words {
 public:
  Words() = default;
  explicit Words(std::string literal) : text_(std::move(literal)) {}
  Words(std::string key, const Layouts::StringResolver& strings) : text_(std::move(key)), strings_(&strings) {}

  [[nodiscard]] bool empty() const { return text_.empty(); }
  /// Nothing for an unknown key.
  [[nodiscard]] std::optional<std::string> find() const;
  /// An unknown key is reported to the diagnostics and gives the empty text.
  [[nodiscard]] std::string get() const;

 private:
  std::string text_;
  const Layouts::StringResolver* strings_ = nullptr;
};

/// Reads the styled attributes of an element as values, each once. An empty one is absent; a malformed one throws.
class Attributes {
 public:
  Attributes(const Element& element, const Context& context);

  [[nodiscard]] std::optional<std::string> string(std::string_view name);
  [[nodiscard]] std::optional<float> number(std::string_view name);
  [[nodiscard]] std::optional<int> integer(std::string_view name);
  [[nodiscard]] std::optional<bool> flag(std::string_view name);
  /// "x y", or one number for both.
  [[nodiscard]] std::optional<Vec2> pair(std::string_view name);
  /// A point of a box, as fractions: "top-left" or "0 1".
  [[nodiscard]] std::optional<Vec2> side(std::string_view name);
  [[nodiscard]] std::optional<Length> length(std::string_view name);
  [[nodiscard]] std::optional<Color> color(std::string_view name);
  [[nodiscard]] SliceBorders margins(std::string_view name);
  [[nodiscard]] Picture picture(std::string_view name);
  [[nodiscard]] Words words(std::string_view name);
  /// A colour and a width, as "ink 2"; the width is 0 when it is absent.
  [[nodiscard]] std::pair<Color, float> stroke(std::string_view name);

  template <class T>
  [[nodiscard]] std::optional<T> choice(std::string_view name,
                                        std::initializer_list<std::pair<std::string_view, T>> options) {
    const auto text = string(name);
    if (!text) return std::nullopt;
    for (const auto& [word, value] : options) {
      if (word == *text) return value;
    }
    reject(name, *text);
  }

  /// Records a fault of the element.
  void complain(std::string_view problem) const;
  /// Throws when an attribute has not been read, since nothing knows it.
  void finish() const;

 private:
  [[nodiscard]] std::vector<float> numbers(std::string_view name, std::string_view text) const;
  [[noreturn]] void reject(std::string_view name, std::string_view value) const;

  const Element& element_;
  const Context& context_;
  std::map<std::string, std::string, std::less<>> unread_;
};

}  // namespace engine::layout
