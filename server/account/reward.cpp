/*
 * Turns a reward into something the user owns and into the entry that the reply shows for it.
 * User::grant tries cards first, then currencies, then the pockets of the bag, then bundles, which
 * it passes on as a notice. The same currency lookup tells fromTable which of a table's two
 * numbers is the amount.
 */
#include "server/account/reward.h"

#include <optional>

#include "server/account/notices.h"
#include "server/account/user.h"
#include "server/frame/game.h"

namespace server {
namespace {

constexpr int kSummonTicketKinds = 4;

Json::Value entryOf(const Card& card) {
  if (card.kind == CardKind::Character) return row(eReward::Character, row(card.id, card.dataId, card.grade));
  return row(eReward::Item, row(card.id, card.dataId, card.grade, card.affectRows()));
}

}  // namespace

std::optional<eCashType> currencyOf(const Reward& reward) {
  switch (reward.type) {
    case eReward::Gem: return eCashType::Gem;
    case eReward::Gold: return eCashType::Gold;
    case eReward::Energy: return eCashType::Energy;
    case eReward::WorldEnergy: return eCashType::WorldEnergy;
    case eReward::RedStone: return eCashType::RedStone;
    case eReward::BlueStone: return eCashType::BlueStone;
    case eReward::YellowStone: return eCashType::YellowStone;
    case eReward::RecommendTicket: return kScoutTicket;
    case eReward::CharacterGachaTicket: return eCashType::CharSummonTicket;
    case eReward::ItemGachaTicket: return eCashType::ItemSummonTicket;
    case eReward::GachaTicket:
      if (reward.kind < 0 || reward.kind >= kSummonTicketKinds) return std::nullopt;
      // Counts up from the item ticket, so kind 0 is that ticket and kind 3 the third value after
      // it. The ticket types must therefore stay consecutive in eCashType.
      return toEnum<eCashType>(toInt(eCashType::ItemSummonTicket) + reward.kind);
    default: return std::nullopt;
  }
}

std::optional<Pocket> pocketOf(eReward type) {
  switch (type) {
    case eReward::ConsumeItem:
    case eReward::Food: return Pocket::Consumable;
    case eReward::FoodIngredients: return Pocket::Ingredient;
    case eReward::Jewel: return Pocket::Jewel;
    case eReward::SkillMaterial: return Pocket::GuildMaterial;
    default: return std::nullopt;
  }
}

std::vector<Reward> Reward::listFrom(Reply rows) {
  std::vector<Reward> rewards;
  for (const Reply entry : rows) {
    Reward& reward = rewards.emplace_back();
    entry.readInto(reward.type, reward.kind, reward.amount);
  }
  return rewards;
}

Reward Reward::fromTable(eReward type, int first, int second) {
  const Reward asCurrency{type, 0, first};
  // Gold with (500, 0) becomes kind 0 and amount 500, while a jewel with (7, 2) becomes kind 7 and
  // amount 2. A GachaTicket has a purse too, but needs its first number as the kind that selects
  // it.
  return type != eReward::GachaTicket && currencyOf(asCurrency) ? asCurrency : Reward{type, first, second};
}

Json::Value User::grant(const Reward& reward) {
  if (reward.type == eReward::Character || reward.type == eReward::Item) {
    // One call gives one card, since the amount is its grade.
    return entryOf(cards.add(reward.kind, reward.amount));
  }
  if (const auto currency = currencyOf(reward)) {
    wallet.add(*currency, reward.amount);
    // A GachaTicket goes on to the last return, because its entry must also name the kind.
    if (reward.type != eReward::GachaTicket) return row(reward.type, reward.amount);
  } else if (const auto pocket = pocketOf(reward.type)) {
    bag.add(*pocket, reward.kind, reward.amount);
  } else if (reward.type == eReward::PackageItem || reward.type == eReward::SelectBox) {
    game.notify(BundleGranted{*this, reward});
  }
  return row(reward.type, row(reward.kind, reward.amount));
}

Json::Value User::grantAll(const std::vector<Reward>& rewards) {
  return rows(rewards, [this](const Reward& reward) { return grant(reward); });
}

}  // namespace server
