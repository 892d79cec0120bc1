#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The stages between a layout file and its nodes: elements are read, expanded, styled into boxes, arranged, and
/// flattened into a blueprint. Only `Layouts` and `Timeline` are meant for the game.
namespace engine::layout {

/// Why a layout cannot be used, as "file:line: what".
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Attribute {
  std::string name;
  std::string value;
};

/// An element of a layout, a component or the theme.
struct Element {
  /// How deep elements may nest, in a file and after expansion.
  static constexpr int kMaxDepth = 96;

  std::string kind;
  std::vector<Attribute> attributes;  ///< Of two with one name, the later counts.
  std::vector<Element> children;
  std::string source;  ///< "file:line", after those of the uses of components that led to it.

  /// The root of an XML file, which must be of that kind. Throws `LayoutError`.
  [[nodiscard]] static Element read(const std::string& file, std::string_view rootKind);

  [[nodiscard]] const std::string* find(std::string_view name) const;
  /// Removes an attribute and gives its value.
  std::optional<std::string> take(std::string_view name);

  [[nodiscard]] std::string describe(std::string_view problem) const;
  [[noreturn]] void fail(std::string_view problem) const;
};

/// The pieces between separators, without blanks around them. A blank as the separator drops empty pieces.
[[nodiscard]] std::vector<std::string_view> split(std::string_view text, char separator);
/// Nothing unless all of the text is one number of a sensible size.
[[nodiscard]] std::optional<float> toNumber(std::string_view text);

}  // namespace engine::layout
