/*
 * Works out the numbers and choices of enchanting in functions that keep no state. Chances and
 * attribute looks come from constant tables read behind range checks, prices are computed from the
 * grade, and two filters decide which cards are picked automatically and which are listed.
 */
#include "management/enchant/model/enchant_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "management/model/management_cards.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"

namespace enchant {

namespace {

/// By how many grades the material falls below the target.
constexpr std::array<int, 7> kChanceByGap{100, 50, 25, 10, 1, 1, 0};

struct AttributeLook {
  std::string_view hand;
  eCashType stone;
};

constexpr std::array<AttributeLook, 3> kAttributes{{
    {"ui_icon_roc.png", eCashType::BlueStone},
    {"ui_icon_sci.png", eCashType::RedStone},
    {"ui_icon_pap.png", eCashType::YellowStone},
}};

const AttributeLook* lookOf(int attribute) {
  return attribute >= 0 && attribute < static_cast<int>(kAttributes.size()) ? &kAttributes[attribute] : nullptr;
}

}  // namespace

// A grade 6 target and a grade 3 material leave a gap of 3, so the chance is 10. A gap past the
// end of the table gives 0.
int materialChance(int targetGrade, int materialGrade) {
  const int gap = targetGrade - materialGrade;
  if (gap <= 0) return kChanceByGap[0];
  return gap < static_cast<int>(kChanceByGap.size()) ? kChanceByGap[gap] : 0;
}

// Four materials at grade 5 cost 125 x 100 x 4 = 50000 gold for equipment, and 25 x 10 x 4 = 1000
// stones for a character.
Price price(Mode mode, int grade, int attribute, int materials) {
  const double g = grade;
  if (mode == Mode::Equipment) return {eCashType::Gold, static_cast<int64_t>(g * g * g * 100.0 * materials)};
  const AttributeLook* look = lookOf(attribute);
  return {look ? look->stone : eCashType::Gold, static_cast<int64_t>(g * g * 10.0 * materials)};
}

std::string_view attributeIcon(int attribute) {
  const AttributeLook* look = lookOf(attribute);
  return look ? look->hand : std::string_view{};
}

std::string enchantLevelIcon(int level) {
  return level > 0 ? fmt::format("ui_icon_enchant_lv{}.png", level) : std::string{};
}

// Cards are compared by address, so the target and the chosen ones must be the same objects as the
// candidates, not copies. A card above the target's grade is passed over, although its chance
// would be 100.
bool isAutoMaterial(const GameItem& candidate, const GameItem& target, std::span<GameItem* const> chosen) {
  return &candidate != &target && std::ranges::find(chosen, &candidate) == chosen.end() &&
         !candidate.m_bMaterialSelect && candidate.GetLevel() == 1 && candidate.m_nReinforce == 0 &&
         candidate.m_nGrade <= target.m_nGrade && candidate.m_pData->rarity <= 1;
}

bool isListedMaterial(const GameItem& card, ListState state, CardId target, CardId representative,
                      const GameInventory& inventory) {
  // Tested before the state, so a selected card is hidden even while browsing.
  if (card.m_bSelect) return false;
  const bool choosing = state == ListState::LevelUp || state == ListState::Enchant || state == ListState::Third;
  if (!choosing) return true;
  if (card.m_nSvIndex == target) return false;
  return isFreeCard(inventory, card, representative, state == ListState::Third);
}

}  // namespace enchant
