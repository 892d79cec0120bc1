/*
 * Formats a world bonus for display. `worldAffectAmount` sorts the kind into whole numbers,
 * fractions or percents and prints the value accordingly. `worldAffectText` puts the localised
 * name in front and relies on the amount being absent to reject kinds that have no name.
 */
#include "world/map/model/world_affect_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "data/string_table.h"

namespace {

#define CORVANE_AFFECT_KEY(enumerator, value, name) name,
// Takes the name column of the shared list, one key for each kind. The array is indexed by the
// kind's value, so the list has to run in value order from 0 without gaps.
constexpr std::array<std::string_view, WORLD_AFFECT_MAX> kKeys{CORVANE_WORLD_AFFECT_TYPES(CORVANE_AFFECT_KEY)};
#undef CORVANE_AFFECT_KEY

using enum WorldAffectType;

/// Counts, slots, levels and tiers.
constexpr WorldAffectType kWholeNumbers[] = {GuildSupportPlus,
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
                                             SoldierPaperThirdTier};

// A kind belongs here if its value is a fraction. One listed in neither table is printed as a
// percentage without scaling, so 15 becomes "15.0%".
constexpr WorldAffectType kFractions[] = {SoldierMoveNumPlus, SoldierDefNumPlus};
constexpr float kPercent = 100;

bool isOneOf(std::span<const WorldAffectType> kinds, WorldAffectType kind) {
  return std::ranges::find(kinds, kind) != kinds.end();
}

// Both ends are checked on the signed value, because the result guards an array index.
bool isKnown(WorldAffectType kind) {
  return toInt(kind) >= 0 && toInt(kind) < WORLD_AFFECT_MAX;
}

}  // namespace

std::optional<std::string> worldAffectAmount(WorldAffectType kind, float value) {
  if (!isKnown(kind)) return std::nullopt;
  // Rounds and does not cut: 2.6 is printed as "3".
  if (isOneOf(kWholeNumbers, kind)) return fmt::format("{:.0f}", value);
  // 0.075 becomes 7.5 and is printed as "7.5%".
  if (isOneOf(kFractions, kind)) value *= kPercent;
  return fmt::format("{:.1f}%", value);
}

std::optional<std::string> worldAffectText(WorldAffectType kind, float value) {
  std::optional<std::string> amount = worldAffectAmount(kind, value);
  // This also protects the key lookup below, since an amount exists only for a kind within the
  // array.
  if (!amount) return std::nullopt;
  return localText(kKeys[toIndex(kind)]) + " +" + *amount;
}
