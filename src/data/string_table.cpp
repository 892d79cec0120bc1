/*
 * Keeps the display texts by key, read from a CSV file, and the title keys of the consumable
 * kinds. The kinds are filled in once, by the constructor, while the texts can be reloaded. A
 * title therefore takes two steps: `kindName` gives the key, and `FindString` the text.
 */
#include "data/string_table.h"

#include <utility>

#include "data/layout_strings.h"
#include "data/table_file.h"
#include "engine/core/diagnostics.h"
#include "registry/consume_type.h"

namespace {

// Compares enumerator values, so a kind inserted within either range counts as having a title.
bool hasTitle(ConsumeType kind) {
  return kind <= ConsumeType::ArenaTicket ||
         (kind >= ConsumeType::FoodArenaAtkBuff && kind <= ConsumeType::FoodPaperHpBuff);
}

}  // namespace

NStringTable* NStringTable::getInstance() {
  static NStringTable table;
  return &table;
}

void NStringTable::InitEnum() {
#define CORVANE_KIND_NAME(enumerator, value, name) {ConsumeType::enumerator, name},
  kindNames_ = {CORVANE_CONSUME_TYPES(CORVANE_KIND_NAME)};
#undef CORVANE_KIND_NAME
  std::erase_if(kindNames_, [](const auto& entry) { return !hasTitle(entry.first); });
}

bool NStringTable::LoadDataCsv(std::string_view path) {
  return forEachRow(readDataFile, path, [this](csv::istringstream& row) {
    std::string key;
    std::string text;
    row >> key >> text;
    texts_.try_emplace(std::move(key), std::move(text));
  });
}

void NStringTable::reload() {
  // Has to come first: loading keeps the text of a key that is already there, so the old texts
  // would win.
  texts_.clear();
  LoadDataCsv(kFile);
  installLayoutStrings();
}

const std::string& NStringTable::FindString(std::string_view key) const {
  static const std::string kEmpty;
  if (const std::string* text = probe(key)) return *text;
  // An empty key without an entry gives the empty text too, but unreported.
  if (!key.empty()) engine::diagnostics::report(engine::diagnostics::Kind::String, key);
  return kEmpty;
}

const std::string* NStringTable::probe(std::string_view key) const {
  const auto entry = texts_.find(key);
  return entry == texts_.end() ? nullptr : &entry->second;
}

std::string_view NStringTable::kindName(ConsumeType kind) const {
  const auto entry = kindNames_.find(kind);
  return entry == kindNames_.end() ? std::string_view{} : entry->second;
}

const std::string& localText(std::string_view key) {
  return NStringTable::getInstance()->FindString(key);
}
