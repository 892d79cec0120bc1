#pragma once

#include <map>

#include "engine/layout/element.h"
#include "engine/scene/geometry.h"

namespace engine::layout {

/// The named colours and styles that all layouts share.
class Theme {
 public:
  static constexpr const char* kFile = "ui/theme.xml";

  /// Reads the file and loads the sheets that it names. Throws `LayoutError`.
  Theme();

  /// From a name, "#rrggbb" or "#rrggbbaa".
  [[nodiscard]] std::optional<Color> color(std::string_view text) const;
  /// The defaults of the element's kind, then its styles, then its own attributes.
  [[nodiscard]] std::vector<Attribute> styled(const Element& element) const;

 private:
  void addStyle(Element style);
  void appendStyles(const Element& element, std::string_view names, std::vector<Attribute>& attributes) const;

  std::map<std::string, Color, std::less<>> colors_;
  /// By kind of element and name; the empty name holds the kind's defaults.
  std::map<std::pair<std::string, std::string>, std::vector<Attribute>> styles_;
};

/// Loads the sheet of a `<sheet>` element for good, so that no purge of unused pictures drops its frames.
void loadSheet(const Element& sheet);

}  // namespace engine::layout
