/*
 * Keeps timed buffs, one for each user and ConsumeType, and turns them into bonuses. startBuff and
 * endBuff change the stored row and then send BuffChanged, while the query handlers only read. A
 * row can outlast its buff, so readers compare its end with the game's time instead of trusting
 * that it exists.
 */
#include "server/items/item_rules.h"

namespace server {
namespace {

struct BuffBonus {
  WorldAffectType bonus;
  std::initializer_list<ConsumeType> buffs;
};

using enum ConsumeType;

// Buffs of different kinds on one line add up: an AtkBuff of 10 and a FoodAtkBuff of 5 give 15.
const BuffBonus kBuffBonuses[] = {
    {WorldAffectType::BattleDamagePerPlus, {AtkBuff, FoodAtkBuff, StatusRage}},
    {WorldAffectType::BattleDefencePerPlus, {DefBuff, FoodDefBuff}},
    {WorldAffectType::BattleHpPerPlus, {HpBuff, FoodHpBuff}},
    {WorldAffectType::RaidAtkPlus, {RaidAtkBuff, FoodRaidAtkBuff}},
    {WorldAffectType::RaidDefPlus, {RaidDefBuff, FoodRaidDefBuff}},
    {WorldAffectType::RaidHpPlus, {RaidHpBuff, FoodRaidHpBuff}},
    {WorldAffectType::PvpDamagePerPlus, {ArenaAtkBuff, FoodArenaAtkBuff}},
    {WorldAffectType::PvpDefencePerPlus, {ArenaDefBuff, FoodArenaDefBuff}},
    {WorldAffectType::PvpHpPerPlus, {ArenaHpBuff, FoodArenaHpBuff}},
    {WorldAffectType::RockAtkPlus, {FoodRockAtkBuff}},
    {WorldAffectType::RockDefPlus, {FoodRockDefBuff}},
    {WorldAffectType::RockHpPlus, {FoodRockHpBuff}},
    {WorldAffectType::ScissorAtkPlus, {FoodScissorAtkBuff}},
    {WorldAffectType::ScissorDefPlus, {FoodScissorDefBuff}},
    {WorldAffectType::ScissorHpPlus, {FoodScissorHpBuff}},
    {WorldAffectType::PaperAtkPlus, {FoodPaperAtkBuff}},
    {WorldAffectType::PaperDefPlus, {FoodPaperDefBuff}},
    {WorldAffectType::PaperHpPlus, {FoodPaperHpBuff}},
};

void addBuffBonus(Game& /*game*/, BonusQuery& query) {
  for (const auto& [bonus, buffs] : kBuffBonuses) {
    if (bonus != query.type) continue;
    for (const ConsumeType kind : buffs) {
      if (const Buff* buff = activeBuff(query.user, kind)) query.total += buff->value;
    }
  }
}

void listBuffs(Game& game, LoginQuery& login) {
  for (const Buff* buff : game.store.all<Buff>(login.user.id)) {
    if (buff->end > game.now) login.buffs.append(buffRow(game, *buff));
  }
}

}  // namespace

// The end itself is no longer part of the buff: one that ends at 500 is active at 499 and gives
// null at 500.
const Buff* activeBuff(User& user, ConsumeType kind) {
  const Buff* buff = user.store.find<Buff>(user.id, kind);
  return buff && buff->end > user.game.now ? buff : nullptr;
}

// Replaces a buff of the same kind and does not extend it: with 100 seconds left, a new one of 60
// ends 60 seconds from now. Listeners are told once all fields are set.
const Buff& startBuff(User& user, ConsumeType kind, int value, int seconds) {
  Buff& buff = user.store.get<Buff>(user.id, kind);
  buff.value = value;
  buff.period = seconds;
  buff.end = user.game.now + seconds;
  user.game.notify(BuffChanged{user, kind});
  return buff;
}

const Buff& startBuffOf(User& user, const DataConsumeItem& item) {
  return startBuff(user, item.consumeKind, item.consumeAmount, secondsIn(item.consumeValue2));
}

// A buff that has run out counts as none, so its row stays and nobody is notified.
void endBuff(User& user, ConsumeType kind) {
  const Buff* buff = activeBuff(user, kind);
  if (!buff) return;
  user.store.erase(*buff);
  user.game.notify(BuffChanged{user, kind});
}

Json::Value buffRow(const Game& game, const Buff& buff) {
  return row(buff.kind, buff.value, buff.period, game.secondsUntil(buff.end));
}

void addBuffRules(RuleBook& rules) {
  rules.on<BonusQuery>(addBuffBonus);
  rules.on<LoginQuery>(listBuffs);
}

}  // namespace server
