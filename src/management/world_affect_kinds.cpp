/*
 * Holds one row for each kind of world bonus, with its name and number form, as a compile-time
 * table. A row's position is the number of its kind, which lets `worldAffectKind` look a kind up
 * by index.
 */
#include "management/world_affect_kinds.h"

#include <algorithm>
#include <cmath>

#include "data/string_table.h"

namespace {

using enum WorldAffectType;

/// The bonuses that count things; all others are percentages.
constexpr WorldAffectType kCounts[] = {
    GuildSupportPlus,
    CureMaxPlus,
    GymSlotPlus,
    WorkshopSlotPlus,
    WorldTeamCountPlus,
    RaidAddAtkCountPlus,
    ResourceSupportMaxPlus,
    ResourceSafeLevel,
    ArbeitLevelLimit,
    RaidAtkEnableLevel,
    StageRewardGoldPlus,
    StageRewardCharPlus,
    StageRewardItemPlus,
    ReconInfoLevel,
    ArbeitSlotPlus,
    SoldierRecruitNumMaxPlus,
    SoldierRecruitNumPlus,
    SoldierRockSecondTier,
    SoldierScissorSecondTier,
    SoldierPaperSecondTier,
    SoldierRockThirdTier,
    SoldierScissorThirdTier,
    SoldierPaperThirdTier,
};

// A kind that is not listed in `kCounts` becomes a percentage, so a new bonus that counts things
// must be added there too.
constexpr sWorldAffectKind row(int number, std::string_view name) {
  const auto kind = toEnum<WorldAffectType>(number);
  return {kind, name, std::ranges::count(kCounts, kind) > 0 ? ValueForm::Whole : ValueForm::Percent};
}

}  // namespace

// The list must give its values from 0 upwards without a gap, because the lookup uses the kind's
// number as the index.
#define CORVANE_ROW(enumerator, value, name) row(value, name),
constexpr std::array<sWorldAffectKind, WORLD_AFFECT_MAX + 1> g_WorldAffectKindTable{
    CORVANE_WORLD_AFFECT_TYPES(CORVANE_ROW) row(WORLD_AFFECT_MAX, "WORLD_AFFECT_MAX")};
#undef CORVANE_ROW

const std::string& sWorldAffectKind::title() const {
  return localText(name);
}

// Two soldier bonuses are scaled and all others pass unchanged: 0.125 becomes round(125) / 10 =
// 12.5.
double sWorldAffectKind::shown(double value) const {
  if (kind != SoldierMoveNumPlus && kind != SoldierDefNumPlus) return value;
  // To a tenth of a percent, so that the float nearest to 0.03 is not cut to 2.
  return std::round(value * 1000) / 10;
}

const sWorldAffectKind* worldAffectKind(WorldAffectType kind) {
  return toIndex(kind) < WORLD_AFFECT_MAX ? &g_WorldAffectKindTable[toIndex(kind)] : nullptr;
}
