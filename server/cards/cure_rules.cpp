/*
 * Cures injured characters in a single queue, either by a timed job or at once for gems. startCure
 * bills the patients, then marks them Recovering beside a running job, or Ready at once.
 * completeCure ends the job and makes them Ready, or Injured again on a cancel. The queue has no
 * record of its own: the job tells that one runs and the Recovering state tells who is in it, so
 * the two have to change together.
 */
#include <algorithm>
#include <cmath>

#include "data/records/grades.h"
#include "server/cards/card_rules.h"

namespace server {
namespace {

using enum eCashType;

/// What the infirmary asks for a queue.
struct Bill {
  int seconds = 0;
  Cost cost;
  /// For the cure at once, to which the bonuses do not apply.
  int64_t gems = 0;
};

/// Each patient's share is rounded up by itself, as the screen does it.
Bill billFor(User& user, const std::vector<Card*>& patients) {
  // Turns a bonus in percent into a factor: 50 gives 0.5, and 100 or more gives 0 instead of a
  // negative price.
  const auto factorOf = [&](WorldAffectType bonus) {
    return std::max(100 - static_cast<float>(user.bonus(bonus)), 0.0F) * 0.01F;
  };
  const auto share = [](float factor, int amount) {
    // With a factor of 0.5, two patients at 5 each cost 3 + 3 = 6, where rounding the sum would
    // give 5.
    return static_cast<int>(std::ceil(factor * static_cast<float>(amount)));
  };
  const float timeFactor = factorOf(WorldAffectType::CureTimePlus);
  const float costFactor = factorOf(WorldAffectType::CureCostMinus);

  Bill bill;
  Cost fullCost;
  for (const Card* patient : patients) {
    const DataCommonGrade& prices = gradePrices(user.game, *patient);
    bill.seconds += share(timeFactor, prices.cureTime);
    bill.cost.gold += share(costFactor, prices.cureGold);
    bill.cost.yellow += share(costFactor, prices.cureStone);
    bill.gems += user.wallet.gemsForTime(prices.cureTime);
    fullCost.gold += prices.cureGold;
    fullCost.yellow += prices.cureStone;
  }
  // What is held makes up for the whole queue only once.
  bill.gems += user.wallet.gemsAtOnce(0, fullCost);
  return bill;
}

std::vector<Card*> inTreatment(User& user) {
  return user.store.where<Card>("owner = ? AND state = ? ORDER BY id", user.id, CardState::Recovering);
}

Json::Value cureTimes(User& user) {
  const Job* job = user.jobs.find(JobKind::Recovery);
  // Without a job the reply keeps its shape, with two zeros for the times.
  return job ? user.jobs.times(*job) : row(0, 0);
}

Json::Value cureReply(User& user, const Json::Value& totals, const std::vector<Card*>& patients) {
  return row(joined(totals, row(user.ability())),
             rows(patients, [](const Card& card) { return row(card.id, card.dataId, card.state); }), cureTimes(user));
}

Json::Value startCure(User& user, const Args& args) {
  require(!user.jobs.find(JobKind::Recovery), ResultCode::AlreadyRecovering);
  std::vector<Card*> patients;
  for (const CardId id : args.ids("cardidxs")) {
    patients.push_back(&user.cards.character(id, ResultCode::NotFoundCardIdxs));
    require(patients.back()->state == CardState::Injured, ResultCode::NotAvailableCardState);
  }
  require(!patients.empty(), ResultCode::NotFoundCardIdxs);
  // The bonus is the whole limit, with no base number added: at 0 any queue is refused.
  require(std::ssize(patients) <= static_cast<int>(user.bonus(WorldAffectType::CureMaxPlus)),
          ResultCode::AlreadyMaxSlotCount);

  // Billed before anything is paid, because the gem price depends on what the wallet holds.
  Bill bill = billFor(user, patients);
  const bool atOnce = startType(args) == StartType::AtOnce;
  if (atOnce) {
    user.wallet.pay(Gem, bill.gems);
    // The gems already stand for what is missing, so gold and stones are taken just as far as they
    // reach: of a cost of 500 with 300 held, 300 is paid here.
    bill.cost.gold = std::min(bill.cost.gold, user.wallet.amount(Gold));
    bill.cost.yellow = std::min(bill.cost.yellow, user.wallet.amount(YellowStone));
  } else {
    user.jobs.start(JobKind::Recovery, 0, bill.seconds);
  }
  user.wallet.pay(bill.cost);
  for (Card* patient : patients) patient->state = atOnce ? CardState::Ready : CardState::Recovering;
  return cureReply(user, user.wallet.totals(Gem, Gold, YellowStone), patients);
}

Json::Value completeCure(User& user, const Args& args) {
  const FinishType how = finishType(args);
  const Job& job = require(user.jobs.find(JobKind::Recovery), ResultCode::NotRecoveringDoctor);
  require(user.jobs.finish(job, how), ResultCode::NotEnoughTime);
  // Read before the states change, since the query looks for Recovering. The same list then serves
  // the reply, which shows the new states.
  const std::vector<Card*> patients = inTreatment(user);
  for (Card* patient : patients) patient->state = how == FinishType::Cancel ? CardState::Injured : CardState::Ready;
  return cureReply(user, user.wallet.totals(Gem), patients);
}

}  // namespace

Json::Value infirmaryBlock(User& user) {
  return row(rows(inTreatment(user), &Card::id), user.jobs.find(JobKind::Recovery) != nullptr, cureTimes(user));
}

void addCureRules(RuleBook& rules) {
  rules.command(CommandId::ChrCardRecoverStart, startCure);
  rules.command(CommandId::ChrCardRecoverComplete, completeCure);
}

}  // namespace server
