/*
 * Keeps each user's deck of set jewels and answers the commands that list, set, sell and combine
 * jewels. Set jewels stay in the bag, so setting, selling and starting a combination each end by
 * checking the stored deck against it. That check comes after the change, so these commands depend
 * on a refusal undoing what they did. Other rules reach the deck through the bonus and showcase
 * queries.
 */
#include <algorithm>

#include "server/items/craft.h"
#include "server/items/item_rules.h"

namespace server {
namespace {

// Also bounds the levels that can be set, 0 to 5, because a jewel's level must equal its slot's
// index.
constexpr int kSlotCount = 6;

/// The jewels that are set still count as held.
struct JewelDeck {
  UserId user = 0;
  /// One for each kind of jewel; 0 for an empty one.
  std::vector<DataId> slots = std::vector<DataId>(kSlotCount);

  SERVER_TABLE("jewel_decks", user);
  SERVER_FIELDS(slots);
};

std::vector<DataId>& setJewels(User& user) {
  return user.store.get<JewelDeck>(user.id).slots;
}

/// For after something has been taken from the bag.
void requireSetJewelsHeld(User& user, ResultCode otherwise) {
  // One copy is enough for each id, as the level rule in `saveJewels` keeps an id from filling two
  // slots.
  for (const DataId id : setJewels(user)) require(id == 0 || user.bag.count(Pocket::Jewel, id) > 0, otherwise);
}

Recipe jewelRecipe(const Game& game, DataId id) {
  const auto& jewel = require(game.tables.probe<DataJewelTable>(id), ResultCode::NotFoundJewel);
  require(jewel.canBeCombined(), ResultCode::NotFoundJewel);
  Recipe recipe{.materials = {},
                .cost = {jewel.costGold, jewel.costRedStone, jewel.costBlueStone, jewel.costYellowStone},
                .seconds = secondsIn(jewel.combineMinutes),
                .product = id};
  for (const auto& [material, count] : jewel.materials) {
    // Entries without a positive id are left out, so the recipe asks only for real materials.
    if (material > 0) recipe.materials.emplace_back(material, count);
  }
  return recipe;
}

// Materials and products share one pocket, so a combination can use up a jewel that is set;
// `startCombining` checks for that.
constexpr Craft kJewelClub{.recipeOf = jewelRecipe,
                           .job = JobKind::JewelCombine,
                           .materials = Pocket::Jewel,
                           .products = Pocket::Jewel,
                           .timeBonus = WorldAffectType::JewelCombineTimePlus,
                           .yieldBonus = WorldAffectType::JewelTakePlus,
                           .quest = QuestType::JewelCombine,
                           .busy = ResultCode::AlreadyCombineJewel,
                           .idle = ResultCode::NotOpenCombineSlot,
                           .tooEarly = Status::Quiet};

Json::Value listJewels(User& user, const Args& /*args*/) {
  return row(setJewels(user), user.bag.rows(Pocket::Jewel), row(kJewelClub.jobRow(user)));
}

Json::Value saveJewels(User& user, const Args& args) {
  const std::vector<DataId> slots = args.integers("deck");
  // Must precede the loop, which indexes all six slots.
  require(std::ssize(slots) == kSlotCount, ResultCode::JewelDeckCountNotMatch);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (slots[slot] == 0) continue;
    const auto& jewel = require(user.game.tables.probe<DataJewelTable>(slots[slot]), ResultCode::NotFoundJewel);
    require(jewel.jewelLevel == slot, ResultCode::CannotBeEquippedDeckSlot);
    require(jewel.equipLevel <= user.profile.level, ResultCode::NotEnoughLV);
  }
  // Stored first because the check reads the stored deck, not the argument.
  setJewels(user) = slots;
  requireSetJewelsHeld(user, ResultCode::NotFoundJewel);
  return row(slots);
}

Json::Value sellJewels(User& user, const Args& args) {
  int64_t gold = 0;
  Json::Value countsLeft = row();
  for (const auto& [id, count] : args.counts("jewels")) {
    const auto& jewel = require(user.game.tables.probe<DataJewelTable>(id), ResultCode::NotFoundSellJewel);
    // The lower bound matters: a negative count would pass the second test and lower the gold.
    require(count >= 1 && count <= user.bag.count(Pocket::Jewel, id), ResultCode::NotEnoughSellJewelCount);
    countsLeft.append(row(id, user.bag.take(Pocket::Jewel, id, count)));
    // Widened before multiplying: 50,000 gold times 50,000 jewels is 2,500,000,000, too much for a
    // 32-bit int.
    gold += int64_t{jewel.sellGold} * count;
  }
  require(!countsLeft.empty(), ResultCode::NotFoundSellJewel);
  // With three copies of a set jewel, selling two passes and selling three is refused.
  requireSetJewelsHeld(user, ResultCode::NotEnoughSellJewelCount);
  user.wallet.add(eCashType::Gold, gold);
  return row(row(user.wallet.amount(eCashType::Gold), gold), countsLeft);
}

Json::Value startCombining(User& user, const Args& args) {
  Json::Value reply = kJewelClub.start(user, args.integer("baseuid"), startType(args));
  requireSetJewelsHeld(user, ResultCode::NotEnoughMatrials);
  return reply;
}

Json::Value completeCombining(User& user, const Args& args) {
  return kJewelClub.complete(user, finishType(args));
}

void addJewelBonus(Game& game, BonusQuery& query) {
  for (const DataId id : setJewels(query.user)) {
    const auto* jewel = game.tables.probe<DataJewelTable>(id);
    if (!jewel) continue;
    for (const auto& [kind, value] : jewel->bonuses) {
      // Adds to the total, so matching bonuses of 5 and 3 raise it by 8 and what it already held
      // stays.
      if (kind == query.type) query.total += value;
    }
  }
}

}  // namespace

void addJewelRules(RuleBook& rules) {
  rules.command(CommandId::JewelInven, listJewels);
  rules.command(CommandId::JewelDeck, saveJewels);
  rules.command(CommandId::JewelSell, sellJewels);
  rules.command(CommandId::JewelCombineStart, startCombining);
  rules.command(CommandId::JewelCombineComplete, completeCombining);
  rules.on<BonusQuery>(addJewelBonus);
  rules.on<ShowcaseQuery>([](Game&, ShowcaseQuery& shown) {
    // Empty slots are dropped, so positions are lost: 7, 0, 9, 0, 0, 0 is shown as 7, 9.
    std::ranges::remove_copy(setJewels(shown.user), std::back_inserter(shown.jewels), 0);
  });
}

}  // namespace server
