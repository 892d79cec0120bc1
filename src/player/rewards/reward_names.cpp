/*
 * Puts rewards into words. `rewardsLine` merges equal rewards and joins one `rewardLine` for each,
 * which in turn asks `rewardName` for the name. `tableReward` builds the same record from the two
 * numbers of a table row, so that it can be named in the same way.
 */
#include "player/rewards/reward_names.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "common/util/numbers.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/supplies.h"
#include "data/string_table.h"

namespace {

/// By the kind of a ticket reward, as the purse counts them.
constexpr std::array<std::string_view, 4> kTicketNames{"STRING_REWARD_TICKET_0", "STRING_REWARD_TICKET_1",
                                                       "STRING_REWARD_TICKET_2", "STRING_REWARD_TICKET_3"};

// The amount of a card is its grade, so it must be neither printed as a count nor summed.
bool isCard(eReward type) {
  return type == eReward::Character || type == eReward::Item;
}

/// The types whose amount stands in the first number of a table row.
bool isCurrency(eReward type) {
  switch (type) {
    case eReward::Gem:
    case eReward::Gold:
    case eReward::Energy:
    case eReward::RedStone:
    case eReward::BlueStone:
    case eReward::YellowStone:
    case eReward::WorldEnergy:
    case eReward::RecommendTicket:
    case eReward::CharacterGachaTicket:
    case eReward::ItemGachaTicket: return true;
    default: return false;
  }
}

// Zero and negative kinds name no row and are turned away before the cast to `RowId`.
template <class Row>
const Row* rowOf(int kind) {
  return kind > 0 ? gameTables().probe<Row>(static_cast<RowId>(kind)) : nullptr;
}

// Empty for a type that the reward table does not list.
std::string typeName(eReward type) {
  const RewardTypeInfo* info = rewardTypeInfo(type);
  return info ? localText(info->name) : std::string{};
}

}  // namespace

// Each `break` means that no name of its own was found, and leads to the type's name. A
// ConsumeItem of kind 0, for example, is called by the text for eReward_ConsumeItem.
std::string rewardName(eReward type, int kind) {
  switch (type) {
    case eReward::Character:
    case eReward::Item:
      if (const auto* card = rowOf<DataItem>(kind)) return card->name;
      break;
    case eReward::ConsumeItem:
    case eReward::Food:
      if (const auto* item = rowOf<DataConsumeItem>(kind)) return item->consumeName;
      break;
    case eReward::FoodIngredients:
      if (const auto* material = rowOf<DataFoodMaterial>(kind)) return material->materialName;
      break;
    case eReward::Jewel:
      if (const auto* jewel = rowOf<DataJewelTable>(kind)) return jewel->jewelName;
      break;
    case eReward::GachaTicket:
      // The bounds are tested before the cast to an index; kind 4 takes the type's name instead.
      if (kind >= 0 && kind < std::ssize(kTicketNames)) return localText(kTicketNames[static_cast<size_t>(kind)]);
      break;
    default: break;
  }
  return typeName(type);
}

// Gold with 500 and 0 becomes kind 0, amount 500, and the second number is dropped. Food with 12
// and 3 becomes kind 12, amount 3.
sGameReward tableReward(eReward type, int first, int second) {
  return isCurrency(type) ? sGameReward{type, 0, first} : sGameReward{type, first, second};
}

std::string rewardLine(const sGameReward& reward) {
  const std::string name = rewardName(reward.type, reward.kind);
  if (isCard(reward.type)) return name;
  return fmt::format("{} x{}", name, commify(reward.amount));
}

std::string rewardsLine(std::span<const sGameReward> rewards) {
  std::vector<sGameReward> summed;
  for (const sGameReward& reward : rewards) {
    if (reward.type == eReward::None) continue;
    const auto same = std::ranges::find_if(summed, [&](const sGameReward& earlier) {
      // A card never matches an earlier entry, so two copies of one card are named twice. Energy
      // 4, a card and Energy 6 give "Energy x10" and then the card.
      return !isCard(reward.type) && earlier.type == reward.type && earlier.kind == reward.kind;
    });
    if (same == summed.end()) {
      summed.push_back(reward);
    } else {
      same->amount += reward.amount;
    }
  }
  std::string line;
  for (const sGameReward& reward : summed) {
    if (!line.empty()) line += ", ";
    line += rewardLine(reward);
  }
  return line;
}
