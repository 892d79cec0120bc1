/*
 * Runs stage battles from entry to payout, and the prizes for stars collected in a chapter.
 * `start` charges energy and opens a `StageRun` with a new session number. `reward` takes that
 * number back, records the clear and keeps what `pay` gave in the run, so that a repeated request
 * is not paid twice. The clears then decide which stages `isOpen` lets in and how many stars
 * `claim` counts.
 */
#include <json/writer.h>

#include <algorithm>
#include <array>

#include "data/records/stages.h"
#include "data/table_set.h"
#include "server/cards/card_growth.h"
#include "server/cards/decks.h"
#include "server/rules.h"
#include "server/stages/stages.h"

namespace server {
namespace {

using enum eCashType;

enum class Mode { Normal = 0, Hard = 1 };

// Chapters 1 to 999 fit in one mode: normal chapter 999 ends at 19990, while chapter 1000 would
// end at 20000, in the hard range.
constexpr int kIdsPerMode = 10000;
constexpr int kStagesPerChapter = 10;
constexpr int kMaxStars = 3;

// The record's existence means "cleared", even with 0 stars. Code that only looks must therefore
// use `find`, as `get` would add a record and so open the next stage.
struct StageClear {
  UserId user = 0;
  StageId stage = 0;
  int stars = 0;

  SERVER_TABLE("stage_clears", user, stage);
  SERVER_FIELDS(stars);
};

/// The user's latest battle.
struct StageRun {
  UserId user = 0;
  // 0 until the first start; `nextId` counts from 1, so no started battle has it.
  uint32_t session = 0;
  StageId stage = 0;
  /// The reply that paid for it, which a client that asks again gets again.
  std::string payment;

  SERVER_TABLE("stage_runs", user);
  SERVER_FIELDS(session, stage, payment);
};

struct ChapterClaims {
  UserId user = 0;
  Mode mode{};
  /// [chapter, stars]; here, as on the wire, chapters count from 0.
  std::vector<std::pair<int, int>> taken;

  SERVER_TABLE("chapter_claims", user, mode);
  SERVER_FIELDS(taken);
};

/// Chapters and stages count from 1.
StageId stageId(Mode mode, int chapter, int stage) {
  // Normal chapter 1, stage 1 is 10001; hard chapter 2, stage 3 is 2 * 10000 + 10 + 3 = 20013.
  return (toInt(mode) + 1) * kIdsPerMode + (chapter - 1) * kStagesPerChapter + stage;
}

bool isCleared(User& user, StageId stage) {
  return user.store.find<StageClear>(user.id, stage) != nullptr;
}

/// A stage opens with the one before it; a hard one also needs its normal chapter finished.
bool isOpen(User& user, Mode mode, StageId stage) {
  if (stage / kIdsPerMode != toInt(mode) + 1) return false;
  const int number = stage % kIdsPerMode;
  // Taking 1 off first keeps a tenth stage in its own chapter: 20 gives 19 / 10 + 1 = 2. Hard
  // stage 20013 thus needs 10020, the end of normal chapter 2, and 20012.
  const int chapter = (number - 1) / kStagesPerChapter + 1;
  if (mode == Mode::Hard && !isCleared(user, stageId(Mode::Normal, chapter, kStagesPerChapter))) return false;
  return number == 1 || isCleared(user, stage - 1);
}

const DataStageReward& stageRow(User& user, StageId stage) {
  return require(user.game.tables.probe<DataStageReward>(stage), ResultCode::StageNotAvailable);
}

Json::Value listClears(User& user, const Args& /*args*/) {
  return row(
      rows(user.store.all<StageClear>(user.id), [](const StageClear& clear) { return row(clear.stage, clear.stars); }));
}

template <Mode mode>
Json::Value start(User& user, const Args& args) {
  const StageId stage = args.integer("stage_uid");
  require(isOpen(user, mode, stage), ResultCode::StageNotAvailable);
  // The stage's row is looked up before the payment, so an id without a row costs no energy.
  user.wallet.pay(Energy, stageRow(user, stage).energyCost);
  StageRun& run = user.store.get<StageRun>(user.id);
  // Replacing the whole record also empties `payment`, which lets `reward` pay again, and ends the
  // previous session.
  run = {.user = user.id, .session = static_cast<uint32_t>(user.store.nextId<StageRun>()), .stage = stage};
  return row(row(user.wallet.amount(Energy), user.wallet.secondsToRefill(Energy)), row(stage, run.session));
}

int draw(Game& game, DataStageReward::Range range) {
  // A maximum below the minimum counts as the minimum: 5 to 0 becomes 5 to 5.
  return game.random.integer(range.min, std::max(range.min, range.max));
}

/// Equipment has other places here than in the inventory's list.
Json::Value dropRow(const Card& card) {
  if (card.kind == CardKind::Character) return card.inventoryRow();
  return row(card.id, card.dataId, card.grade, card.level, card.exp, card.wearer, card.slot, card.state, card.locked,
             card.affectRows());
}

/// The row of the card that drops, or an empty row.
Json::Value dropCard(User& user, double chance, std::span<const sRewardData> cards,
                     std::span<const sRewardData> grades) {
  const auto pick = [&](std::span<const sRewardData> list) {
    return static_cast<int>(DataStageReward::valueOfDraw(list, draw(user.game, DataStageReward::drawRange(list))));
  };
  if (cards.empty() || !user.game.chance(chance)) return row();
  const DataId card = pick(cards);
  // A grade drawn as 0 is raised to 1.
  return dropRow(user.cards.add(card, std::max(1, pick(grades))));
}

/// Gives the reply's last two places: the reward and the bonus.
Json::Value pay(User& user, const DataStageReward& stage) {
  Game& game = user.game;
  const int playerExp = stage.rewardValue4;
  const int cardExp = stage.rewardValue5;
  const int gold = draw(game, stage.goldRange);
  // The fraction is dropped: 150 gold with a bonus of 5 gives 7. The wallet gets 157, while the
  // reply shows the two parts separately.
  const auto bonusGold = static_cast<int>(gold * user.bonus(WorldAffectType::StageRewardGoldPlus) / 100);
  // Both the index into the stones below and the number sent to the client, so the array's order
  // is part of the reply.
  const int stoneKind = game.random.integer(0, 2);
  const int stones = draw(game, stage.stoneRange);
  user.wallet.add(Gold, gold + bonusGold);
  user.wallet.add(std::array{RedStone, BlueStone, YellowStone}[stoneKind], stones);
  user.gainExp(playerExp);
  for (Card* card : deckCards(user, DeckKind::Stage)) gainCardExp(user, *card, cardExp);

  const auto character = dropCard(user, stage.dropRate1 + user.bonus(WorldAffectType::StageRewardCharPlus),
                                  stage.dropItemList1, stage.dropGradeList1);
  const auto equipment = dropCard(user, stage.dropRate2 + user.bonus(WorldAffectType::StageRewardItemPlus),
                                  stage.dropItemList2, stage.dropGradeList2);
  return row(row(playerExp, cardExp, gold, row(stoneKind, stones)), row(bonusGold, character, equipment));
}

/// The client judges its own battle.
Json::Value reward(User& user, const Args& args) {
  StageRun& run = user.store.get<StageRun>(user.id);
  // A user who never started a battle gets a new run with session 0 here, which must not match a 0
  // from the client.
  require(run.session != 0 && run.session == args.id("game_sessionid"), ResultCode::GameSessionNotMatch);
  const int stars = args.integer("goal_grade", 0, kMaxStars);
  // Filled in last, so a payment that is there means the clear, the quests and the reward have
  // been dealt with.
  if (run.payment.empty()) {
    recordClear(user, run.stage, stars);
    user.addQuestProgress(QuestType::StageClear);
    // The mode offsets are multiples of 10, so 10020 and 20020 both count as the end of a chapter.
    if (run.stage % kStagesPerChapter == 0) user.setQuestProgress(QuestType::ChapterClear, run.stage);
    user.addQuestProgress(QuestType::StageMonsterKill, args.integer("monster_count", 0, Args::kMaxCount));
    run.payment = Json::writeString(Json::StreamWriterBuilder{}, pay(user, stageRow(user, run.stage)));
  }
  // Read anew on a repeated request too; only the reward and the bonus come from the stored
  // payment.
  const auto purse = user.wallet.totals(Gold, RedStone, BlueStone, YellowStone);
  const auto deck = rows(deckCards(user, DeckKind::Stage),
                         [](const Card& card) { return row(card.id, card.dataId, card.grade, card.level, card.exp); });
  return joined(row(joined(joined(row(user.profile.level, user.profile.exp), purse), row(user.ability())),
                    row(run.stage, stars), deck),
                parseJson(run.payment).value());
}

Json::Value listClaims(User& user, const Args& /*args*/) {
  return row(user.store.get<ChapterClaims>(user.id, Mode::Normal).taken,
             user.store.get<ChapterClaims>(user.id, Mode::Hard).taken);
}

template <Mode mode>
Json::Value claim(User& user, const Args& args) {
  const std::pair box{args.integer("chapter"), args.integer("goal_grade")};
  const auto prizes = user.game.tables.chapterRewards(mode == Mode::Hard);
  // Both numbers must match a row, so a chapter or star count that the table lacks is refused
  // before it goes into a stage id.
  const auto prize = std::ranges::find(prizes, box, [](const auto& row) {
    return std::pair<int, int>{row.id, row.rewardIndex};
  });
  require(prize != prizes.end(), ResultCode::NotFound);

  int stars = 0;
  for (int stage = 1; stage <= kStagesPerChapter; ++stage) {
    // `box.first` counts from 0 but `stageId` from 1: the box [1, 15] in normal mode adds up
    // stages 10011 to 10020 and needs 15 stars. A stage without a clear adds nothing.
    if (const auto* clear = user.store.find<StageClear>(user.id, stageId(mode, box.first + 1, stage)))
      stars += clear->stars;
  }
  require(stars >= box.second, ResultCode::NotCompliteCondition);
  auto& taken = user.store.get<ChapterClaims>(user.id, mode).taken;
  require(std::ranges::count(taken, box) == 0, ResultCode::AlreadyReceivedReward);
  taken.push_back(box);
  return row(user.grant(Reward::fromTable(prize->rewardType, prize->rewardParam1, prize->rewardParam2)));
}

}  // namespace

void recordClear(User& user, StageId stage, int stars) {
  int& best = user.store.get<StageClear>(user.id, stage).stars;
  best = std::max(best, stars);
}

void addStageRules(RuleBook& rules) {
  rules.command(CommandId::StageClearInfo, listClears, Access::UserIdOnly);
  rules.command(CommandId::StageStart, start<Mode::Normal>);
  rules.command(CommandId::StageHardStart, start<Mode::Hard>);
  rules.command(CommandId::StageReward, reward);
  // One handler serves both modes because the run's stage id holds the mode. A claim names just a
  // chapter and stars, so its mode comes from the command.
  rules.command(CommandId::StageHardReward, reward);
  rules.command(CommandId::ChapterRewardInfo, listClaims);
  rules.command(CommandId::ChapterReward, claim<Mode::Normal>);
  rules.command(CommandId::ChapterHardReward, claim<Mode::Hard>);
}

}  // namespace server
