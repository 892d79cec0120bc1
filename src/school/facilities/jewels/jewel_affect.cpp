/*
 * Binds the icon and text nodes of another layout by numbered name, then fills them from a jewel's
 * bonuses. SetChild comes first: until it has been given a parent there are no rows, and SetAffect
 * does nothing.
 */
#include "school/facilities/jewels/jewel_affect.h"

#include <fmt/format.h>

#include "data/records/supplies.h"
#include "engine/widgets/text.h"
#include "management/world_affect_kinds.h"

namespace {

// Taken from the table's own bonus array, so that a row's index is also a valid index into the
// bonuses.
constexpr size_t kRowCount = std::tuple_size_v<decltype(DataJewelTable::bonuses)>;
constexpr WorldAffectType kNoBonus{-1};

// A kind that is not found gives an empty text, while the row's icon still shows.
std::string describe(const DataJewelTable::Bonus& bonus) {
  const sWorldAffectKind* kind = worldAffectKind(bonus.affectKind);
  return kind ? fmt::format("{} : {}", kind->title(), kind->text(bonus.affectValue)) : std::string{};
}

}  // namespace

void JewelAffect::Row::show(bool shown) const {
  if (icon) icon->setVisible(shown);
  if (text) text->setVisible(shown);
}

void JewelAffect::SetChild(engine::Node* parent, std::string_view iconPrefix, std::string_view textPrefix) {
  rows_.clear();
  if (!parent) return;
  for (size_t number = 1; number <= kRowCount; ++number) {
    rows_.push_back({parent->findByName(fmt::format("{}{}", iconPrefix, number)),
                     parent->find<engine::Text>(fmt::format("{}{}", textPrefix, number))});
    rows_.back().show(false);
  }
}

void JewelAffect::SetAffect(const DataJewelTable* jewel) {
  for (size_t index = 0; index < rows_.size(); ++index) {
    const Row& row = rows_[index];
    const bool hasBonus = jewel && jewel->bonuses[index].affectKind != kNoBonus;
    row.show(hasBonus);
    if (hasBonus && row.text) row.text->setText(describe(jewel->bonuses[index]));
  }
}
