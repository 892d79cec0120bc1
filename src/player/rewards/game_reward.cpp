/*
 * Gives a reward type its string key and sprite from one constant table, with a lookup that hands
 * out pointers into that table, valid for the whole run.
 */
#include "player/rewards/game_reward.h"

#include <algorithm>
#include <iterator>

namespace {

// Shared by the rows that have no sprite of their own: cards, tickets and counted goods.
constexpr std::string_view kCardIcon = "ui_icon_info_cardcount.png";

// `typeName` passes the name to `localText` as a key, so changing one changes which text is found.
constexpr RewardTypeInfo kRewardTypes[]{
    {eReward::Gem, "eReward_Gem", "ui_icon_gem.png"},
    {eReward::Gold, "eReward_Gold", "ui_icon_gold.png"},
    {eReward::Energy, "eReward_Enegy", "ui_icon_energy.png"},
    {eReward::RedStone, "eReward_Stone_R", "ui_icon_redstone.png"},
    {eReward::BlueStone, "eReward_Stone_B", "ui_icon_bluestone.png"},
    {eReward::YellowStone, "eReward_Stone_Y", "ui_icon_yellowstone.png"},
    {eReward::Character, "eReward_Character", kCardIcon},
    {eReward::Item, "eReward_Item", kCardIcon},
    {eReward::ConsumeItem, "eReward_ConsumeItem", kCardIcon},
    {eReward::RecommendTicket, "eReward_RecommendTicket", kCardIcon},
    {eReward::CharacterGachaTicket, "eReward_CharacterGachaTicket", kCardIcon},
    {eReward::ItemGachaTicket, "eReward_ItemGachaTicket", kCardIcon},
    {eReward::PackageItem, "eReward_PackageItem", kCardIcon},
    {eReward::Jewel, "eReward_Jewel", kCardIcon},
    {eReward::FoodIngredients, "eReward_FoodIngredients", kCardIcon},
    {eReward::Food, "eReward_Food", kCardIcon},
    {eReward::WorldEnergy, "eReward_WorldEnergy", "ui_icon_worldenergy.png"},
    {eReward::SkillMaterial, "eReward_SkillMaterial", kCardIcon},
    {eReward::SelectBox, "eReward_SelectBox", kCardIcon},
    {eReward::GachaTicket, "eReward_GachaTicket", kCardIcon},
};

}  // namespace

// `eReward::None` has no row, so it yields null just as an unknown number does, and callers have
// to test for it.
const RewardTypeInfo* rewardTypeInfo(eReward type) {
  const auto* info = std::ranges::find(kRewardTypes, type, &RewardTypeInfo::type);
  return info == std::end(kRewardTypes) ? nullptr : info;
}
