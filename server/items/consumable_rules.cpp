/*
 * Lists, uses and sells consumables. useConsumable checks the stock, puts the request into a Use
 * and passes it to one effect, chosen by the situation and the kind of item. The effect works on
 * the user and writes back to the Use how many items it needed, what it was used on and what came
 * of it; the bag is charged and the reply built from that afterwards. Food is kept out of the
 * list, of buying and of plain use.
 */
#include <algorithm>
#include <array>

#include "data/cells.h"
#include "registry/accel_situation.h"
#include "server/account/new_user.h"
#include "server/items/item_rules.h"

namespace server {
namespace {

constexpr int kMaxAtATime = 9999;
constexpr int kMaxDataLength = 200;

/// One use of a consumable. Its effect may lower the count to what it needed, correct the data, and set the value.
struct Use {
  // This and the item are references, so a Use must not outlive the command that made it.
  User& user;
  const DataConsumeItem& item;
  // Starts as the number asked for and ends as the number taken from the bag.
  int count;
  /// What it is used on.
  std::string data;
  // Goes into the reply as its last cell, and stays an empty row when the effect has nothing to
  // tell.
  Json::Value value = row();
};

const DataConsumeItem& consumableOf(const Game& game, const Args& args) {
  return require(game.tables.probe<DataConsumeItem>(args.id("consume_uid")), ResultCode::NotFoundConsumeItem);
}

/// The client sends it as a number or as a text.
std::string dataOf(const Args& args) {
  // A number is turned back into text, so that the effects have one form to deal with.
  return args.raw("data").isNumber() ? std::to_string(args.integer("data")) : args.text("data", kMaxDataLength);
}

/// The speed-up popup names a slot only for the gym and the workshop; elsewhere its data may be left from before.
Job& jobToSpeedUp(const Use& use, AccelSituation situation) {
  using enum JobKind;
  // Looked up by the index of the situation, so the order here must follow AccelSituation. An
  // index past the end makes at() throw.
  constexpr std::array kJobsBySituation{Training,  Practice,     NpcLevelUp, Recovery,  Research,
                                        Warehouse, JewelCombine, Cooking,    Recruiting};
  const JobKind kind = kJobsBySituation.at(toIndex(situation));
  const ConsumeType type = use.item.consumeKind;
  // AllTimeAccel fits every job; the other two fit only recovery or research. Any other kind of
  // item is refused here, boxes included.
  require(type == ConsumeType::AllTimeAccel || (type == ConsumeType::CureTimeAccel && kind == Recovery) ||
              (type == ConsumeType::ResearchTimeAccel && kind == Research),
          ResultCode::InvaildConsumeSituation);

  if (Job* named = use.user.jobs.find(kind, cell::number<int>(use.data))) return *named;
  const std::vector<Job*> running = use.user.jobs.all(kind);
  // Without a matching slot, training and practice are refused, while the other kinds fall back to
  // their first running job. A leftover slot number therefore does not stop cooking from being
  // sped up.
  require(kind != Training && kind != Practice && !running.empty(), ResultCode::InvalidConsumeData);
  return *running.front();
}

void speedUp(Use& use, AccelSituation situation) {
  Jobs& jobs = use.user.jobs;
  Job& job = jobToSpeedUp(use, situation);
  require(jobs.remaining(job) > 0, ResultCode::AlreadyComplete);
  // At least one second, as the next line divides by it.
  const int secondsEach = std::max(secondsIn(use.item.consumeAmount), 1);
  // Rounds up to what the job can use. With 1000 seconds left and 300 from each item, (1000 + 299)
  // / 300 gives 4: asking for 10 spends 4, and asking for 2 still spends 2.
  use.count = std::min(use.count, (jobs.remaining(job) + secondsEach - 1) / secondsEach);
  jobs.shorten(job, use.count * secondsEach);
  // Tells which slot was really sped up, which may not be the one that was sent.
  use.data = std::to_string(job.slot);
  use.value = joined(jobs.times(job), row(job.kind == JobKind::Warehouse ? row(job.slot) : row()));
}

void takeBuff(Use& use) {
  // Only a shield is held back by an active StatusRage; other buffs pass.
  require(use.item.consumeKind != ConsumeType::Shield || !activeBuff(use.user, ConsumeType::StatusRage),
          ResultCode::CanNotBeUsedShieldByRage);
  const Buff& buff = startBuffOf(use.user, use.item);
  // One is spent whatever was asked for, since a second would just restart the same buff.
  use.count = 1;
  use.value = row(buff.period, buff.period);
}

void changeMarch(Use& use) {
  const auto march = cell::number<MarchId>(use.data);
  // The march is changed by whoever listens to this event. If nobody marks it as handled, the use
  // is refused before an item is taken.
  const auto changed =
      use.user.game.notify(MarchItemUsed{use.user, march, use.item.consumeKind, use.item.consumeAmount});
  require(changed.handled, ResultCode::InvalidConsumeData);
  use.count = 1;
  use.value = row(changed.totalSeconds, changed.secondsLeft, row(march));
}

void rename(Use& use) {
  // Checked before the name is written; the event comes after, so that listeners find the new name
  // in the profile.
  requireFreeNickname(use.user.game, use.data);
  use.user.profile.nickname = use.data;
  use.user.game.notify(NicknameChanged{use.user});
  use.count = 1;
}

void unpack(Use& use, eCashType currency) {
  // Widened before multiplying: 1,000,000 times 9999 would not fit into 32 bits.
  use.user.wallet.add(currency, int64_t{use.item.consumeAmount} * use.count);
}

/// Repositions and the like are spent by commands of their own.
void usePlainly(Use& use) {
  using enum ConsumeType;
  switch (use.item.consumeKind) {
    case Gold: return unpack(use, eCashType::Gold);
    case RedStone: return unpack(use, eCashType::RedStone);
    case BlueStone: return unpack(use, eCashType::BlueStone);
    case YellowStone: return unpack(use, eCashType::YellowStone);
    case Energy: return unpack(use, eCashType::Energy);
    case WorldEnergy: return unpack(use, eCashType::WorldEnergy);
    case ArenaTicket: return unpack(use, eCashType::ArenaTicket);
    case MoveAccel:
    case MoveRollback: return changeMarch(use);
    case PlayerNameChange: return rename(use);
    default:
      // Whatever has no case of its own is taken for a buff, provided it is not food and has a
      // duration.
      require(use.item.consumeCategory != ConsumeCategory::Food && use.item.consumeValue2 > 0,
              ResultCode::NotAvailableConsumeItem);
      return takeBuff(use);
  }
}

/// Each box gives one of the rewards that the balance file lists for it.
void openBoxes(Use& use) {
  Game& game = use.user.game;
  const auto contents = Reward::listFrom(game.balance("items.boxes")[std::to_string(use.item.id)]);
  // Stops before any reward is granted and before a box is taken.
  require(!contents.empty(), ResultCode::NotAvailableConsumeItem);
  const auto open = [&] {
    return use.user.grant(contents[game.random.integer(0, static_cast<int>(contents.size()) - 1)]);
  };
  if (use.item.consumeKind == ConsumeType::ChoiceBox) {
    // A choice box is opened singly and its reward is the value itself. Random boxes are drawn one
    // by one and appended, so five boxes give five entries, which may repeat.
    use.count = 1;
    use.value = open();
  } else {
    for (int box = 0; box < use.count; ++box) use.value.append(open());
  }
}

Json::Value playerBlock(User& user) {
  using enum eCashType;
  Wallet& wallet = user.wallet;
  return joined(wallet.totals(Gold, RedStone, BlueStone, YellowStone, Energy),
                row(user.profile.nickname, wallet.amount(WorldEnergy), wallet.amount(ArenaTicket),
                    wallet.secondsToRefill(Energy), wallet.secondsToRefill(WorldEnergy),
                    wallet.secondsToRefill(ArenaTicket), user.ability(), user.bag.guildMaterials()));
}

Json::Value useConsumable(User& user, const Args& args) {
  const auto situation = args.choice("situation", AccelSituation::None, AccelSituation::Recruitment);
  Use use{user, consumableOf(user.game, args), args.count("count", kMaxAtATime), dataOf(args)};
  const auto id = static_cast<DataId>(use.item.id);
  // Checked against the full number asked for, even if the effect then needs fewer.
  require(user.bag.count(Pocket::Consumable, id) >= use.count, ResultCode::NotEnoughConsumeItem);

  const bool isBox = use.item.consumeKind == ConsumeType::ChoiceBox || use.item.consumeKind == ConsumeType::RandomBox;
  // A situation goes before the kind of item, so a box sent with one ends in the refusal of
  // jobToSpeedUp and is never opened.
  if (situation != AccelSituation::None) {
    speedUp(use, situation);
  } else if (!isBox) {
    usePlainly(use);
  }
  // The client adds what a box held to these totals.
  const Json::Value player = playerBlock(user);
  if (isBox) openBoxes(use);
  // Taken last, because only now is the count final.
  const int64_t left = user.bag.take(Pocket::Consumable, id, use.count);
  return row(row(id, situation, use.data, player, left, use.value));
}

Json::Value buyConsumable(User& user, const Args& args) {
  const DataConsumeItem& item = consumableOf(user.game, args);
  // A negative price marks what is not for sale; a price of 0 passes.
  require(item.consumePrice >= 0 && item.consumeCategory != ConsumeCategory::Food, ResultCode::NotAvailableForPurchase);
  const int count = args.count("count", kMaxAtATime);
  // Paid first, so that a refused payment adds nothing to the bag.
  user.wallet.pay(eCashType::Gem, int64_t{item.consumePrice} * count);
  const int64_t held = user.bag.add(Pocket::Consumable, static_cast<DataId>(item.id), count);
  return row(user.wallet.amount(eCashType::Gem), item.id, held);
}

Json::Value listConsumables(User& user, const Args& /*args*/) {
  return row(consumableRows(user, false));
}

}  // namespace

// Gives either the food or everything else. A stack whose id is not in the item table appears in
// neither.
Json::Value consumableRows(User& user, bool food) {
  Json::Value held = row();
  for (const Json::Value& stack : user.bag.rows(Pocket::Consumable)) {
    const auto* item = user.game.tables.probe<DataConsumeItem>(stack[0].asInt());
    if (item && (item->consumeCategory == ConsumeCategory::Food) == food) held.append(stack);
  }
  return held;
}

// Several items can share a kind; one is taken from the first in table order that the user holds.
void spendConsumable(User& user, ConsumeType kind) {
  for (const DataConsumeItem& item : user.game.tables.all<DataConsumeItem>()) {
    const auto id = static_cast<DataId>(item.id);
    if (item.consumeKind != kind || user.bag.count(Pocket::Consumable, id) == 0) continue;
    user.bag.take(Pocket::Consumable, id, 1);
    return;
  }
  refuse(ResultCode::NotEnoughConsumeItem);
}

void addConsumableRules(RuleBook& rules) {
  rules.command(CommandId::ConsumeItemInven, listConsumables, Access::UserIdOnly);
  rules.command(CommandId::ConsumeItemUse, useConsumable);
  rules.command(CommandId::ConsumeItemBuy, buyConsumable);
}

void addItemRules(RuleBook& rules) {
  addBuffRules(rules);
  addConsumableRules(rules);
  addJewelRules(rules);
  addFoodRules(rules);
}

}  // namespace server
