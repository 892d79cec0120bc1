#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace engine {

/// A value in an XML property list. A missing value, or one of another kind, reads as the fallback.
class Property {
 public:
  explicit Property(pugi::xml_node node) : node_(node) {}

  [[nodiscard]] bool isDictionary() const { return is("dict"); }
  [[nodiscard]] Property operator[](std::string_view key) const;
  /// Calls `visit(key, value)` for each entry of a dictionary.
  template <class Visitor>
  void forEach(Visitor visit) const {
    for (const auto key : node_.children("key"))
      visit(std::string_view{key.text().get()}, Property{key.next_sibling()});
  }

  [[nodiscard]] const char* text() const { return is("string") ? node_.text().get() : ""; }
  [[nodiscard]] float number(float fallback = 0) const;
  [[nodiscard]] bool flag(bool fallback) const { return is("true") || (fallback && !is("false")); }

 private:
  [[nodiscard]] bool is(std::string_view kind) const { return node_.name() == kind; }

  pugi::xml_node node_;
};

/// A ".plist" file whose root is a dictionary.
class PropertyList {
 public:
  /// Reads one of the game's files. Nothing when it is missing, or damaged, which is reported to the diagnostics.
  [[nodiscard]] static std::optional<PropertyList> read(std::string_view name);

  [[nodiscard]] Property root() const { return Property{document_.child("plist").first_child()}; }
  /// The full path of the named texture beside the file or, for no name, of the file's own name with ".png".
  [[nodiscard]] std::string texturePath(Property name) const;

 private:
  std::string path_;
  pugi::xml_document document_;
};

}  // namespace engine
