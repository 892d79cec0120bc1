/*
 * Makes products for a facility whose pockets, bonuses and result codes come from the fields of
 * Craft. start takes materials and payment, then either delivers at once or starts a job that
 * remembers only the recipe's id. complete looks the recipe up again by that id, and both ways end
 * in deliver.
 */
#include "server/items/craft.h"

#include "server/school/school.h"

namespace server {

using enum eCashType;

Json::Value Craft::jobRow(User& user) const {
  const Job* running = user.jobs.find(job);
  return running ? joined(row(running->subject), user.jobs.times(*running)) : row(0, 0, 0);
}

Json::Value Craft::start(User& user, DataId recipeId, StartType how) const {
  require(!user.jobs.find(job), busy);
  const Recipe recipe = recipeOf(user.game, recipeId);
  Json::Value materialsLeft = row();
  for (const auto& [id, count] : recipe.materials) materialsLeft.append(row(id, user.bag.take(materials, id, count)));

  Json::Value made = row();
  if (how == StartType::AtOnce) {
    user.wallet.payAtOnce(recipe.seconds, recipe.cost);
    made = deliver(user, recipe);
  } else {
    user.wallet.pay(recipe.cost);
    user.jobs.start(job, 0, reducedBy(user, timeBonus, recipe.seconds)).subject = recipeId;
  }
  return row(user.wallet.totals(Gem, Gold, RedStone, BlueStone, YellowStone), made, jobRow(user), materialsLeft);
}

Json::Value Craft::complete(User& user, FinishType how) const {
  const Job& running = require(user.jobs.find(job), idle);
  if (!user.jobs.finish(running, how)) refuse(ResultCode::NotEnoughTime, tooEarly, row(jobRow(user)));
  // A cancelled job yields no product, and nothing is paid back here.
  const bool isMade = how != FinishType::Cancel;
  const Json::Value made = isMade ? row(deliver(user, recipeOf(user.game, running.subject))) : row();
  return row(isMade, user.wallet.totals(Gem), made, jobRow(user));
}

Json::Value Craft::deliver(User& user, const Recipe& recipe) const {
  // With a bonus of 20 percent, a recipe for 2 gives 3 one time in five. The extra piece counts
  // for the quest too.
  const int count = recipe.count + (user.game.chance(user.bonus(yieldBonus)) ? 1 : 0);
  user.bag.add(products, recipe.product, count);
  user.addQuestProgress(quest, count);
  return row(recipe.product, count);
}

}  // namespace server
