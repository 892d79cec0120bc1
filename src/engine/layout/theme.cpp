/*
 * Reads the theme file once and answers lookups of colours and styles from two maps. The
 * constructor takes the elements in file order, and a style is stored with the attributes of its
 * bases already copied in. A base or a named colour must therefore stand before whatever refers to
 * it. Later, `styled` only joins stored lists.
 */
#include "engine/layout/theme.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/render/sprite_frame_cache.h"

namespace engine::layout {

Theme::Theme() {
  for (Element& element : Element::read(kFile, "theme").children) {
    if (element.kind == "sheet") {
      loadSheet(element);
    } else if (element.kind == "colors") {
      for (const auto& [name, value] : element.attributes) {
        // The value goes through the same lookup as elsewhere, so it may name a colour given
        // earlier. A repeated name takes the later value.
        const auto parsed = color(value);
        if (!parsed) element.fail(fmt::format("has no colour \"{}\"", value));
        colors_[name] = *parsed;
      }
    } else {
      addStyle(std::move(element));
    }
  }
}

void Theme::addStyle(Element style) {
  const std::string name = style.take("style").value_or("");
  std::vector<Attribute> attributes;
  appendStyles(style, style.take("base").value_or(""), attributes);
  attributes.insert(attributes.end(), style.attributes.begin(), style.attributes.end());
  // `emplace` leaves an existing entry alone, which is how a second style of the same kind and
  // name is noticed.
  if (!styles_.emplace(std::pair(style.kind, name), std::move(attributes)).second) style.fail("is given twice");
}

void Theme::appendStyles(const Element& element, std::string_view names, std::vector<Attribute>& attributes) const {
  for (const std::string_view name : split(names, ' ')) {
    const auto style = styles_.find({element.kind, std::string(name)});
    if (style == styles_.end()) element.fail(fmt::format("has no style \"{}\"", name));
    attributes.insert(attributes.end(), style->second.begin(), style->second.end());
  }
}

// An attribute may occur several times in the list, with the most specific one last. The order of
// these steps decides which that is.
std::vector<Attribute> Theme::styled(const Element& element) const {
  std::vector<Attribute> attributes;
  if (const auto defaults = styles_.find({element.kind, ""}); defaults != styles_.end()) attributes = defaults->second;
  if (const std::string* names = element.find("style")) appendStyles(element, *names, attributes);
  for (const Attribute& own : element.attributes) {
    if (own.name != "style") attributes.push_back(own);
  }
  return attributes;
}

std::optional<Color> Theme::color(std::string_view text) const {
  if (const auto named = colors_.find(text); named != colors_.end()) return named->second;
  const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
  if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size())) return std::nullopt;
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Parsing must reach the end of the text, so "#12345g" is refused at its last letter.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // "#11223380" splits into the colour 0x112233 and the alpha 0x80.
  return hasAlpha ? Color::rgb(value >> 8).withAlpha(static_cast<uint8_t>(value)) : Color::rgb(value);
}

void loadSheet(const Element& sheet) {
  const std::string* file = sheet.find("src");
  if (!file) sheet.fail("needs \"src\"");
  auto& cache = SpriteFrameCache::instance();
  // The flag belongs to the shared cache, so its former value is put back after this one load.
  const bool flag = cache.sheetFlag();
  cache.setSheetFlag(true);
  cache.addSheet(*file);
  cache.setSheetFlag(flag);
}

}  // namespace engine::layout
