// The gym and the workshop, which raise a character or a piece of equipment by one grade.

#include <algorithm>
#include <array>

#include "data/records/grades.h"
#include "server/cards/card_rules.h"

namespace server {
namespace {

using enum eCashType;

/// The staff level that opens each slot.
constexpr std::array kSlotLevels{1, 2, 4, 8, 16, 25};
constexpr int kHighestGrade = 6;

// What differs between the two places, so that `start`, `finish` and `slotRow` can serve both. The
// result codes belong here because the client gets a different one from each place for the same
// refusal.
struct Facility {
  CardKind cards;
  JobKind job;
  SchoolNpc staff;
  WorldAffectType timeBonus;
  QuestType quest;
  ResultCode slotClosed;
  ResultCode slotTaken;
  ResultCode slotEmpty;
  ResultCode gradeTooHigh;
  ResultCode notGrown;
};

constexpr Facility kGym{.cards = CardKind::Character,
                        .job = JobKind::Training,
                        .staff = SchoolNpc::Training,
                        .timeBonus = WorldAffectType::CharTrainingTimePlus,
                        .quest = QuestType::CharacterTraining,
                        .slotClosed = ResultCode::NotOpenTrainSlot,
                        .slotTaken = ResultCode::NotEmptyTrainSlot,
                        .slotEmpty = ResultCode::EmptyTrainSlot,
                        .gradeTooHigh = ResultCode::CardGradeMax,
                        .notGrown = ResultCode::CardLVNotMax};

constexpr Facility kWorkshop{.cards = CardKind::Equipment,
                             .job = JobKind::Practice,
                             .staff = SchoolNpc::Practice,
                             .timeBonus = WorldAffectType::ItemTrainingTimePlus,
                             .quest = QuestType::ItemPractice,
                             .slotClosed = ResultCode::NotOpenPracticeSlot,
                             .slotTaken = ResultCode::NotEmptyPracticeSlot,
                             .slotEmpty = ResultCode::EmptyPracticeSlot,
                             .gradeTooHigh = ResultCode::ItemGradeMax,
                             .notGrown = ResultCode::ItemLVNotMax};

// Counts the slot levels that the staff has reached. At staff level 5 the first higher entry is 8,
// at index 3, so slots 0, 1 and 2 are open. Below level 1 none is, and from 25 on all six are.
int openSlots(User& user, const Facility& facility) {
  return static_cast<int>(std::ranges::upper_bound(kSlotLevels, staffLevel(user, facility.staff)) -
                          kSlotLevels.begin());
}

// Slots count from 0 to 5. This only bounds the number; whether the slot is open is for `start` to
// check.
int slotOf(const Args& args) {
  return args.integer("slot", 0, kSlotLevels.size() - 1);
}

// An empty slot is sent as its number and three zeros, in place of the card's id and the job's
// times.
Json::Value slotRow(User& user, const Facility& facility, int slot) {
  const Job* job = user.jobs.find(facility.job, slot);
  return job ? joined(row(slot, job->subject), user.jobs.times(*job)) : row(slot, 0, 0, 0);
}

/// The card begins its new grade from the bottom.
void promote(User& user, const Facility& facility, Card& card) {
  ++card.grade;
  card.level = 1;
  card.exp = card.reinforce = card.reinforceExp = 0;
  // Progress counts on the promotion and not on the start, so a cancelled job adds none.
  user.addQuestProgress(facility.quest);
  // Comes last, so that listeners see the card with its new grade and its cleared growth.
  user.game.notify(CardPromoted{user, card});
}

// Makes every check of its own before it takes payment. The callers must already have checked the
// card's state and whatever applies to its kind alone.
void start(User& user, const Facility& facility, Card& card, const Args& args) {
  const int slot = slotOf(args);
  require(slot < openSlots(user, facility), facility.slotClosed);
  // Holds for a start at once too, which needs a free slot although it puts no job there.
  require(!user.jobs.find(facility.job, slot), facility.slotTaken);
  // A card of grade 5 can still be raised, to 6.
  require(card.grade < kHighestGrade, facility.gradeTooHigh);
  // Promotion sets this back to 0, so the card has to be reinforced in full again for each grade.
  require(card.reinforce == kMaxEnchantLevel, facility.notGrown);

  // Looked up before any promotion, so these are the prices of the grade that the card is leaving.
  const DataCommonGrade& prices = gradePrices(user.game, card);
  const Cost cost{.gold = prices.trainGold, .blue = prices.trainStone};
  if (startType(args) == StartType::AtOnce) {
    // Charged for the full training time. The time bonus shortens only a job that is waited for.
    user.wallet.payAtOnce(prices.trainTime, cost);
    promote(user, facility, card);
    return;
  }
  user.wallet.pay(cost);
  Job& job = user.jobs.start(facility.job, slot, reducedBy(user, facility.timeBonus, prices.trainTime));
  // The job's only link to its card: `finish` turns this number back into a card id.
  job.subject = static_cast<int>(card.id);
  // Keeps the card from being started a second time, since both start commands demand `Ready`.
  card.state = CardState::Training;
}

/// Gives the card that was in the slot, or null when it is too early.
Card* finish(User& user, const Facility& facility, const Args& args) {
  const FinishType how = finishType(args);
  const Job& job = require(user.jobs.find(facility.job, slotOf(args)), facility.slotEmpty);
  // Too early: the card stays in training, and each caller words the refusal in its own way.
  if (!user.jobs.finish(job, how)) return nullptr;
  Card& card = require(user.cards.find(static_cast<CardId>(job.subject), facility.cards), ResultCode::NotFoundCard);
  card.state = CardState::Ready;
  // A cancelled job comes this far too, and its card is ready again at its old grade.
  if (how != FinishType::Cancel) promote(user, facility, card);
  return &card;
}

// Built after the change, so the slot row shows the outcome: busy after a timed start, empty after
// one at once.
Json::Value gymReply(User& user, const Json::Value& totals, const Card& card, int slot) {
  return row(joined(totals, row(user.ability())),
             row(card.id, card.dataId, card.grade, card.level, card.exp, card.tier(), card.state, card.reinforce,
                 card.reinforceExp),
             slotRow(user, kGym, slot));
}

Json::Value workshopReply(User& user, const Json::Value& totals, const Card& card, int slot) {
  return row(totals, row(card.id, card.dataId, card.grade, card.level, card.exp, card.reinforce, card.reinforceExp),
             slotRow(user, kWorkshop, slot), card.affectRows());
}

Json::Value startTraining(User& user, const Args& args) {
  Card& card = user.cards.character(args.id("basecard"), ResultCode::NotFoundBaseCard);
  require(card.state == CardState::Ready, ResultCode::NotAvailableCardState);
  // Only characters have to reach the highest level of their grade. For equipment, the full
  // reinforcement that `start` asks for is enough.
  require(card.level >= gradePrices(user.game, card).maxLevel, ResultCode::CardLVNotMax);
  start(user, kGym, card, args);
  return gymReply(user, user.wallet.totals(Gem, Gold, BlueStone), card, slotOf(args));
}

Json::Value completeTraining(User& user, const Args& args) {
  const Card* card = finish(user, kGym, args);
  // Sends the slot along with the refusal, so the client gets the job's times again. The code
  // below relies on `refuse` not returning, as it uses the card without another check.
  if (!card) refuse(ResultCode::NotEnoughTime, Status::Quiet, row(slotRow(user, kGym, slotOf(args))));
  return gymReply(user, user.wallet.totals(Gem), *card, slotOf(args));
}

Json::Value startPractice(User& user, const Args& args) {
  Card& card = user.cards.equipment(args.id("baseitem"), ResultCode::NotFoundBaseItem);
  require(card.state == CardState::Ready, ResultCode::PracticeItem);
  // Equipment has to be taken off before it can be practised on.
  require(card.wearer == 0, ResultCode::NotInactiveItem);
  start(user, kWorkshop, card, args);
  return workshopReply(user, user.wallet.totals(Gem, Gold, BlueStone), card, slotOf(args));
}

Json::Value completePractice(User& user, const Args& args) {
  const Card& card = require(finish(user, kWorkshop, args), ResultCode::NotEnoughTime);
  return workshopReply(user, user.wallet.totals(Gem), card, slotOf(args));
}

}  // namespace

// Lists the open slots only, from 0 up. A kind other than `Character` gets the workshop's.
Json::Value trainingRows(User& user, CardKind kind) {
  const Facility& facility = kind == CardKind::Character ? kGym : kWorkshop;
  return rows(std::views::iota(0, openSlots(user, facility)), [&](int slot) { return slotRow(user, facility, slot); });
}

void addTrainingRules(RuleBook& rules) {
  rules.command(CommandId::ChrCardTrainStart, startTraining);
  rules.command(CommandId::ChrCardTrainComplete, completeTraining);
  rules.command(CommandId::ChrItemPracticeStart, startPractice);
  rules.command(CommandId::ChrItemPracticeComplete, completePractice);
}

}  // namespace server
