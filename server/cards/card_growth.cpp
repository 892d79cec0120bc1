/*
 * Turns experience into character levels and registers the commands of all the card families.
 * Feeding takes food from the bag, passes its experience to gainCardExp and charges gold by the
 * unit. Both steps read the row that gradePrices finds for the card's grade, which sets the last
 * level, the experience per level and the price.
 */
#include <algorithm>

#include "data/records/grades.h"
#include "data/records/supplies.h"
#include "server/cards/card_rules.h"

namespace server {
namespace {

constexpr int kMaxMeal = 10;

Json::Value feed(User& user, const Args& args) {
  Card& card = user.cards.character(args.id("basecard"), ResultCode::NotFoundBaseCard);
  const DataCommonGrade& prices = gradePrices(user.game, card);
  require(card.level < prices.maxLevel, ResultCode::CardLvMax);

  int64_t units = 0;
  Json::Value countsLeft = row();
  for (const auto& [id, count] : args.counts("foods")) {
    const auto& food = require(user.game.tables.probe<DataConsumeItem>(id), ResultCode::NotFoundFood);
    require(food.consumeKind == ConsumeType::FoodCharExp, ResultCode::CantBeUsedFoodType);
    require(user.bag.count(Pocket::Consumable, id) >= count, ResultCode::NotEnoughFoodCount);
    countsLeft.append(row(id, user.bag.take(Pocket::Consumable, id, count)));
    gainCardExp(user, card, int64_t{food.consumeAmount} * count);
    units += count;
  }
  // The limit applies to all foods together: 6 of one and 4 of another pass, 11 of one do not.
  require(units >= 1 && units <= kMaxMeal, ResultCode::InvalidParameter);
  user.wallet.pay(eCashType::Gold, units * prices.foodGold);
  return row(row(user.wallet.amount(eCashType::Gold), user.ability(), card.inventoryRow(), countsLeft));
}

}  // namespace

// Refuses when the grade has no row, so callers can use the result without a test.
const DataCommonGrade& gradePrices(const Game& game, const Card& card) {
  for (const DataCommonGrade& prices : game.tables.GetMultData<DataCommonGrade>(DataCommonGrade::kLevelUpId)) {
    if (prices.grade == card.grade) return prices;
  }
  refuse(ResultCode::CardGradeMax);
}

void gainCardExp(User& user, Card& character, int64_t exp) {
  const DataCommonGrade& grade = gradePrices(user.game, character);
  // At least 1, as it divides below.
  const int64_t perLevel = std::max(grade.expPerLevel, 1);
  // Works on the experience since level 1. With 100 per level, level 3 with 40 holds 240; a gain
  // of 180 makes 420, which is level 5 with 20. If 5 is the last level, the total stops at 400, so
  // the card ends there with 0. A negative gain counts as 0.
  const int64_t held = (character.level - 1) * perLevel + character.exp;
  const int64_t total = std::min(held + std::max<int64_t>(exp, 0), (grade.maxLevel - 1) * perLevel);
  character.level = static_cast<int>(total / perLevel) + 1;
  character.exp = static_cast<int>(total % perLevel);
}

void injure(Card& character) {
  if (character.state == CardState::Ready || character.state == CardState::Marching) {
    character.state = CardState::Injured;
  }
}

Json::Value comebackRow(const Card& character) {
  return row(character.id, character.dataId, character.grade, character.level, character.exp, character.reinforce,
             character.state);
}

void addCardRules(RuleBook& rules) {
  rules.command(CommandId::ChrCardLvUp, feed);
  addInventoryRules(rules);
  addDeckRules(rules);
  addEnchantRules(rules);
  addTrainingRules(rules);
  addCureRules(rules);
  addScoutRules(rules);
}

}  // namespace server
