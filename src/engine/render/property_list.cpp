/*
 * Finds values in a parsed XML property list, where a dictionary is a flat run of key elements,
 * each followed by its value. A missing key gives an empty node, so lookups can be chained without
 * checks and end in a fallback.
 */
#include "engine/render/property_list.h"

#include <cmath>
#include <filesystem>

#include "engine/core/diagnostics.h"
#include "engine/storage/files.h"

namespace engine {

Property Property::operator[](std::string_view key) const {
  for (const auto entry : node_.children("key")) {
    if (entry.text().get() == key) return Property{entry.next_sibling()};
  }
  return Property{{}};
}

float Property::number(float fallback) const {
  const float value = is("real") || is("integer") ? node_.text().as_float(fallback) : fallback;
  return std::isfinite(value) ? value : fallback;
}

std::optional<PropertyList> PropertyList::read(std::string_view name) {
  const auto path = Files::instance().fullPath(name);
  if (!path) return std::nullopt;

  PropertyList list;
  list.path_ = *path;
  const auto parsed = list.document_.load_file(path->c_str());
  if (parsed && list.root().isDictionary()) return list;
  diagnostics::report(diagnostics::Kind::File, name, parsed ? "not a property list" : parsed.description());
  return std::nullopt;
}

std::string PropertyList::texturePath(Property name) const {
  std::filesystem::path path = path_;
  // For a list at /a/hero.plist, the name skin.png gives /a/skin.png and an empty name gives
  // /a/hero.png.
  return *name.text() ? path.replace_filename(name.text()) : path.replace_extension(".png");
}

}  // namespace engine
