/*
 * Loads an XML file into a tree of elements that own their strings, so nothing of the parser's
 * document is needed afterwards. `Element::read` parses the text and lets `Reader` convert it,
 * stamping each element with its file and line so that later errors can name the place. The
 * helpers at the end split and parse attribute text for the code that interprets it.
 */
#include "engine/layout/element.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "engine/storage/files.h"

namespace engine::layout {
namespace {

/// Whole numbers are exact in single precision up to here.
constexpr float kLargestNumber = 1 << 24;

// Keeps only a view of the file name, which must outlive the reader.
class Reader {
 public:
  Reader(std::string_view file, std::string_view text) : file_(file) {
    for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
      lineEnds_.push_back(static_cast<ptrdiff_t>(at));
    }
  }

  [[nodiscard]] std::string placeOf(ptrdiff_t offset) const {
    return fmt::format("{}:{}", file_, std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1);
  }

  [[nodiscard]] Element convert(const pugi::xml_node& node, int depth) const {
    Element element{.kind = node.name(), .source = placeOf(node.offset_debug())};
    // Checked before descending, so the recursion stops at the limit however deep the file goes.
    if (depth > Element::kMaxDepth) element.fail("is nested too deeply");
    for (const pugi::xml_attribute& attribute : node.attributes()) {
      // The attributes are added one by one, so `find` sees just those before this one.
      if (element.find(attribute.name())) element.fail(fmt::format("has \"{}\" twice", attribute.name()));
      element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node& child : node.children()) {
      // The default parse options drop comments and text made only of white space, so what is
      // refused here is real text or a CDATA section.
      if (child.type() != pugi::node_element) element.fail("holds loose text");
      element.children.push_back(convert(child, depth + 1));
    }
    return element;
  }

 private:
  std::string_view file_;
  std::vector<ptrdiff_t> lineEnds_;
};

std::string_view trimmed(std::string_view text) {
  // When there are only spaces, both searches find nothing: the first removes the whole text and
  // the second wraps round to a length of 0.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace

Element Element::read(const std::string& file, std::string_view rootKind) {
  const auto text = Files::instance().read(file);
  if (!text) throw LayoutError(file + ": there is no such file");
  const Reader reader(file, *text);
  pugi::xml_document document;
  // Naming UTF-8 keeps the parser from converting the text, so its offsets count the same bytes as
  // the line ends in the reader.
  const auto result = document.load_buffer(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw LayoutError(fmt::format("{}: {}", reader.placeOf(result.offset), result.description()));
  Element root = reader.convert(document.document_element(), 0);
  if (root.kind != rootKind) root.fail(fmt::format("should be <{}>", rootKind));
  return root;
}

// Searches from the back, so the last attribute of a name wins. The pointer is only good until the
// attributes change.
const std::string* Element::find(std::string_view name) const {
  const auto found = std::find_if(attributes.rbegin(), attributes.rend(),
                                  [name](const Attribute& attribute) { return attribute.name == name; });
  return found == attributes.rend() ? nullptr : &found->value;
}

std::optional<std::string> Element::take(std::string_view name) {
  const std::string* found = find(name);
  if (!found) return std::nullopt;
  // Copied before the erase, which would leave the pointer dangling. All attributes of the name
  // go, so an earlier one cannot resurface.
  std::string value = *found;
  std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.name == name; });
  return value;
}

std::string Element::describe(std::string_view problem) const {
  return fmt::format("{}: <{}> {}", source, kind, problem);
}

void Element::fail(std::string_view problem) const {
  throw LayoutError(describe(problem));
}

// The pieces are views into the text, which must outlive them. Blank text gives no pieces.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  if (trimmed(text).empty()) return pieces;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    // Runs of spaces count as one separator, but other separators keep their empty pieces: "a,,b"
    // gives "a", "" and "b", and "a," gives "a" and "".
    if (end > start || separator != ' ') pieces.push_back(trimmed(text.substr(start, end - start)));
    start = end + 1;
  }
  return pieces;
}

std::optional<float> toNumber(std::string_view text) {
  // `from_chars` does not accept a leading plus, which lengths such as "50%+10" bring along.
  if (text.starts_with('+')) text.remove_prefix(1);
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be used up, so "12px" is no number.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  // Infinity and NaN, which `from_chars` can read, fail this comparison as well.
  return std::abs(number) <= kLargestNumber ? std::optional(number) : std::nullopt;
}

}  // namespace engine::layout
