/*
 * Raises a card's enchant level by using up other cards of its kind, one try for each. The two
 * commands choose the currency and the price and then share enchant, which checks a material,
 * takes the payment, lets tryMaterial roll and removes the material. Failures gather a bonus in
 * the target's reinforceExp, which is stored with the card and lifts later chances until a success
 * clears it.
 */
#include <algorithm>
#include <array>

#include "server/cards/card_rules.h"

namespace server {
namespace {

constexpr size_t kMaxMaterials = 10;
constexpr int kStonesPerSquaredGrade = 10;
constexpr int kGoldPerCubedGrade = 100;
/// A failure adds this share of its chance to the next tries.
constexpr int kConsolationDivisor = 10;

enum class Outcome { Failed = 0, Succeeded = 1 };

struct Stone {
  eCashType currency;
  const char* name;
};

Stone stoneOf(Attribute attribute) {
  switch (attribute) {
    case Attribute::Rock: return {eCashType::BlueStone, "blue_stone"};
    case Attribute::Scissors: return {eCashType::RedStone, "red_stone"};
    default: return {eCashType::YellowStone, "yellow_stone"};
  }
}

/// In percent, by how many grades the material is below the target.
int chanceOf(const Card& target, const Card& material) {
  constexpr std::array kChances{100, 50, 25, 10, 1, 1, 0};
  // A material of the target's grade or above counts as 0 below and gives 100. A grade 3 material
  // for a grade 5 target gives 25, and six or more grades below give 0.
  return kChances[std::clamp<int>(target.grade - material.grade, 0, kChances.size() - 1)];
}

/// Gives [outcome, the level reached or the chance that failed, material].
Json::Value tryMaterial(Game& game, Card& target, const Card& material) {
  const int chance = chanceOf(target, material);
  // A failure at 25 adds 25 / 10 = 2, so the next such try rolls at 27. Chances under 10 add
  // nothing, as the division drops the fraction. The reply names the chance without the bonus.
  if (!game.chance(chance + target.reinforceExp)) {
    target.reinforceExp += chance / kConsolationDivisor;
    return row(Outcome::Failed, chance, material.id);
  }
  target.reinforceExp = 0;
  return row(Outcome::Succeeded, ++target.reinforce, material.id);
}

/// Uses the materials up in their order. Those left over at the highest level are neither taken nor paid for.
/// Gives [currency left, ability, target, used materials, returned materials].
Json::Value enchant(User& user, Card& target, const Args& args, eCashType currency, int64_t priceEach) {
  const bool isCharacter = target.kind == CardKind::Character;
  const ResultCode noMaterial = isCharacter ? ResultCode::NotFoundMaterialCard : ResultCode::NotFoundMaterialItem;
  require(target.reinforce < kMaxEnchantLevel, isCharacter ? ResultCode::CardLvMax : ResultCode::ItemLvMax);
  const std::vector<CardId> materials = args.ids("materials");
  require(!materials.empty() && materials.size() <= kMaxMaterials, noMaterial);

  Json::Value used = row();
  std::vector<CardId> returned;
  for (const CardId id : materials) {
    require(id != target.id, noMaterial);
    // Checked before the level, so a locked or busy card is refused even if it would have been
    // returned.
    const Card& material = spareCard(user, id, target.kind, noMaterial);
    // A target at level 4 with three materials, whose first try succeeds, reaches 5 and gets the
    // other two back.
    if (target.reinforce == kMaxEnchantLevel) {
      returned.push_back(id);
      continue;
    }
    // Paid for the try, whether it succeeds or not.
    user.wallet.pay(currency, priceEach);
    used.append(tryMaterial(user.game, target, material));
    // Comes last, because the roll and its row still read the material's grade and id.
    user.cards.remove(material);
  }
  // Counts the tries, failed ones included, not the levels gained.
  user.addQuestProgress(isCharacter ? QuestType::CharacterReinforce : QuestType::ItemReinforce, used.size());
  return row(user.wallet.amount(currency), user.ability(), row(target.id, target.reinforce, target.reinforceExp), used,
             returned);
}

Json::Value enchantCharacter(User& user, const Args& args) {
  Card& target = user.cards.character(args.id("basecard"), ResultCode::NotFoundBaseCard);
  const auto& item = require(user.game.tables.probe<DataItem>(target.dataId), ResultCode::NotFoundBaseCard);
  const Stone stone = stoneOf(item.attribute);
  // A grade 3 character costs 3 * 3 * 10 = 90 stones for each material, in the stone of its
  // attribute.
  const int price = target.grade * target.grade * kStonesPerSquaredGrade;
  return row(joined(row(stone.name), enchant(user, target, args, stone.currency, price)));
}

Json::Value enchantEquipment(User& user, const Args& args) {
  Card& target = user.cards.equipment(args.id("baseitem"), ResultCode::NotFoundBaseItem);
  // A grade 3 piece costs 27 * 100 = 2700 gold for each material.
  const int price = target.grade * target.grade * target.grade * kGoldPerCubedGrade;
  return row(enchant(user, target, args, eCashType::Gold, price));
}

}  // namespace

void addEnchantRules(RuleBook& rules) {
  rules.command(CommandId::ChrCardReinforce, enchantCharacter);
  rules.command(CommandId::ChrItemReinforce, enchantEquipment);
}

}  // namespace server
