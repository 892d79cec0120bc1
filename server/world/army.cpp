/*
 * Sends a user's cards and soldiers out as an army, takes them back, and works out an army's
 * soldier limit, load and power. `enlist` marks the cards as marching and adds the soldiers to
 * `sent`, and the `Army` it returns records both. `dismiss` undoes this from the same record,
 * applying the experience, injuries and losses entered in it since. It must run once for each
 * army, as a second call would subtract the soldiers again.
 */
#include "server/world/army.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "data/records/school.h"
#include "server/cards/card_growth.h"
#include "server/school/troop.h"

namespace server {
namespace {

constexpr int kSoldiersPerGrade = 100;
/// What one character carries, by grade, as the client's estimate has it.
constexpr std::array kGoldByGrade{1200, 2640, 5808, 12778, 28111, 61844};
constexpr std::array kStonesByGrade{60, 132, 290, 639, 1406, 3092};

const DataSolder& soldierData(const Game& game, DataId soldier) {
  return require(game.tables.probe<DataSolder>(soldier), ResultCode::NotFoundSoldier);
}

// Zero ids are dropped first, so they don't count towards `maxCards`. The same id given twice
// fails the `Ready` check, as its first pass has set it marching; `DuplicateCard` is for two cards
// that share a `dataId`.
std::vector<CardId> enlistCards(User& user, std::vector<CardId> cards, int maxCards) {
  std::erase(cards, CardId{0});
  require(!cards.empty(), ResultCode::CardDeckEmpty);
  require(std::ssize(cards) <= maxCards, ResultCode::InvalidParameter);
  std::set<DataId> characters;
  for (const CardId id : cards) {
    Card& card = user.cards.character(id);
    require(card.state == CardState::Ready, ResultCode::CantStartAsNotAvailableCard);
    require(characters.insert(card.dataId).second, ResultCode::DuplicateCard);
    card.state = CardState::Marching;
  }
  return cards;
}

}  // namespace

size_t goodsIndex(int resourceKind) {
  const auto found = std::ranges::find(kGoodsRewards, toEnum<eReward>(resourceKind));
  if (found == kGoodsRewards.end()) throw std::logic_error{"Not a kind of field"};
  return found - kGoodsRewards.begin();
}

Army enlist(User& user, const Args& args, std::string_view cardsKey, int maxCards) {
  Army army{.cards = enlistCards(user, args.ids(cardsKey), maxCards)};
  if (!args.has("military")) return army;

  int64_t total = 0;
  for (const auto& [soldier, count] : args.counts("military")) {
    if (count == 0) continue;
    Troop& troop = require(user.store.find<Troop>(user.id, soldier), ResultCode::NotFoundSoldier);
    require(count <= troop.atHome(), ResultCode::NotFoundSoldier);
    troop.sent += count;
    total += count;
    army.soldiers.push_back({soldier, count});
  }
  // Checked last, as the limit depends on the cards enlisted and the total on all squads.
  require(total <= soldierLimit(user, army.cards), ResultCode::ExceededSoldierMoveCount);
  return army;
}

void dismiss(User& user, const Army& army) {
  // Rivals have nobody to send them to the infirmary or to recruit, so they come through unharmed.
  const bool mortal = !user.profile.rival;
  for (const CardId id : army.cards) {
    Card& card = user.cards.character(id);
    card.state = CardState::Ready;
    gainCardExp(user, card, army.exp);
    if (mortal && std::ranges::count(army.injured, id) > 0) injure(card);
  }
  for (const Squad& squad : army.soldiers) {
    Troop& troop = user.store.get<Troop>(user.id, squad.soldier);
    // The whole squad stops being away, but only the lost leave the stock: with 100 sent and 30
    // lost, `sent` falls by 100 and `held` by 30.
    troop.sent -= squad.count;
    if (mortal) troop.held -= squad.lost;
  }
}

// The bonus is a fraction of the base: grades 2 and 3 give 500, and a bonus of 0.5 makes it 750.
// Any remainder is cut off.
int soldierLimit(User& user, const std::vector<CardId>& cards) {
  float limit = 0;
  for (const CardId id : cards) limit += user.cards.character(id).grade * kSoldiersPerGrade;
  return static_cast<int>(limit + limit * static_cast<float>(user.bonus(WorldAffectType::SoldierMoveNumPlus)));
}

Goods capacityOf(User& user, const Army& army) {
  int64_t gold = 0;
  int64_t stones = 0;
  for (const CardId id : army.cards) {
    // Keeps the index within the tables: grade 0 carries as grade 1, and grades above 6 as grade
    // 6.
    const size_t grade = std::clamp<size_t>(user.cards.character(id).grade, 1, kGoldByGrade.size());
    gold += kGoldByGrade[grade - 1];
    stones += kStonesByGrade[grade - 1];
  }
  return {gold, stones, stones, stones};
}

Attribute attributeOf(const Game& game, const Card& character) {
  return require(game.tables.probe<DataItem>(character.dataId), ResultCode::NotFoundCard).attribute;
}

Attribute attributeOf(const Game& game, const Squad& squad) {
  return soldierData(game, squad.soldier).soldierType;
}

int64_t powerOf(const Game& game, const Squad& squad) {
  const DataSolder& soldier = soldierData(game, squad.soldier);
  // Rounded for each squad, so an army's power adds up whole numbers.
  return std::llround((soldier.hpPoint + soldier.atkPoint + soldier.defPoint) * squad.fit());
}

int64_t powerOf(User& user, const Army& army) {
  int64_t power = 0;
  for (const CardId id : army.cards) power += user.cards.character(id).power(user.game.tables);
  for (const Squad& squad : army.soldiers) power += powerOf(user.game, squad);
  return power;
}

}  // namespace server
