/*
 * Runs the cafeteria: foodRecipe turns a row of the recipe table into a Recipe, and kCafeteria
 * tells Craft which job, pockets and codes to use. Cooked dishes land in the Consumable pocket,
 * from which eat takes one and starts its buff.
 */
#include "server/items/craft.h"
#include "server/items/item_rules.h"

namespace server {
namespace {

Recipe foodRecipe(const Game& game, DataId id) {
  const auto& dish = require(game.tables.probe<DataFoodRecipe>(id), ResultCode::NotFoundFoodRecipe);
  // The calls of front() below need at least one entry. Further entries are not made.
  require(!dish.makeFoods.empty(), ResultCode::NotFoundFoodRecipe);
  Recipe recipe{.materials = {},
                .cost = {dish.cookGold, dish.cookRedStone, dish.cookBlueStone, dish.cookYellowStone},
                .seconds = secondsIn(dish.cookMinutes),
                .product = dish.makeFoods.front().makeFoodId,
                .count = dish.makeFoods.front().makeFoodValue};
  for (const auto& [ingredient, count] : dish.ingredients) {
    // An id of 0 or less is an unused place: ingredients of (5, 2) and (0, 0) give one material.
    if (ingredient > 0) recipe.materials.emplace_back(ingredient, count);
  }
  return recipe;
}

// Designated initializers have to keep the order in which Craft declares its fields.
constexpr Craft kCafeteria{.recipeOf = foodRecipe,
                           .job = JobKind::Cooking,
                           .materials = Pocket::Ingredient,
                           .products = Pocket::Consumable,
                           .timeBonus = WorldAffectType::CookTimePlus,
                           .yieldBonus = WorldAffectType::CookTakePlus,
                           .quest = QuestType::Cook,
                           .busy = ResultCode::AlreadyCookFood,
                           .idle = ResultCode::NotOpenCookSlot,
                           .tooEarly = Status::Shown};

Json::Value listFood(User& user, const Args& /*args*/) {
  return row(consumableRows(user, true), user.bag.rows(Pocket::Ingredient), row(kCafeteria.jobRow(user)));
}

Json::Value startCooking(User& user, const Args& args) {
  // Only starting asks for the staff member; completing does not.
  require(staffLevel(user, SchoolNpc::Food) > 0, ResultCode::NotOpenCookSlot);
  return kCafeteria.start(user, args.integer("recipe_uid"), startType(args));
}

Json::Value completeCooking(User& user, const Args& args) {
  return kCafeteria.complete(user, finishType(args));
}

Json::Value eat(User& user, const Args& args) {
  const DataId id = args.integer("food_uid");
  const auto& food = require(user.game.tables.probe<DataConsumeItem>(id), ResultCode::NotFoundFood);
  // What passes here is eaten for its buff, so FoodCharExp, though food, is refused.
  require(food.consumeCategory == ConsumeCategory::Food && food.consumeKind != ConsumeType::FoodCharExp,
          ResultCode::CantBeUsedFoodType);
  // Checked before taking, so that an empty stock gets the code meant for food.
  require(user.bag.count(Pocket::Consumable, id) > 0, ResultCode::NotEnoughFoodCount);
  const int64_t left = user.bag.take(Pocket::Consumable, id, 1);
  return row(row(left, buffRow(user.game, startBuffOf(user, food))));
}

}  // namespace

void addFoodRules(RuleBook& rules) {
  rules.command(CommandId::FoodInven, listFood);
  rules.command(CommandId::FoodCookStart, startCooking);
  rules.command(CommandId::FoodCookComplete, completeCooking);
  rules.command(CommandId::FoodUse, eat);
}

}  // namespace server
