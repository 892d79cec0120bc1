#pragma once

#include <map>

#include "engine/layout/element.h"

namespace engine::layout {

/// The shared components, each read when it is first used.
class ComponentLibrary {
 public:
  static constexpr std::string_view kFolder = "ui/components/";

  /// Null when there is none of that name.
  [[nodiscard]] const Element* find(const std::string& name);

 private:
  std::map<std::string, Element> components_;
};

/// The layout with its components, repeats, conditions and braces worked out. Throws `LayoutError`.
[[nodiscard]] Element expand(const Element& layout, ComponentLibrary& library);

}  // namespace engine::layout
