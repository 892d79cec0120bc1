#include "data/layout_strings.h"

#include "data/string_table.h"
#include "engine/layout/layouts.h"

void installLayoutStrings() {
  engine::Layouts::instance().setStringResolver([](std::string_view key) -> std::optional<std::string> {
    constexpr std::string_view kBreak = "<br>";
    const std::string* found = NStringTable::getInstance()->probe(key);
    if (!found) return std::nullopt;
    std::string text = *found;
    for (size_t at = text.find(kBreak); at != text.npos; at = text.find(kBreak, at))
      text.replace(at, kBreak.size(), "\n");
    return text;
  });
}
