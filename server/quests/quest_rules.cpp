#include "data/records/quests.h"
#include "data/table_set.h"
#include "server/quests/quests.h"
#include "server/rules.h"

namespace server {
namespace {

struct QuestRun {
  UserId user = 0;
  int quest = 0;
  int step = 1;
  /// Within the step.
  int progress = 0;
  /// The quest has no step left, or none for today.
  bool rewardTaken = false;
  /// The start of the day that a daily quest's numbers belong to.
  Time day = 0;

  SERVER_TABLE("quest_runs", user, quest);
  SERVER_FIELDS(step, progress, rewardTaken, day);
};

struct QuestPoints {
  UserId user = 0;
  Time day = 0;
  int points = 0;
  std::set<int> rewardsTaken;

  SERVER_TABLE("quest_points", user);
  SERVER_FIELDS(day, points, rewardsTaken);
};

bool isDaily(const DataQuestList& step) {
  return step.category == DataQuestList::Category::Daily;
}

bool isCounted(const DataQuestList& step) {
  return step.questCondition == DataQuestList::kCounted;
}

const DataQuestList* findStep(const Game& game, int quest, int step) {
  const auto steps = game.tables.all<DataQuestList>();
  const auto found = std::ranges::find_if(
      steps, [&](const DataQuestList& row) { return static_cast<int>(row.id) == quest && row.step == step; });
  return found == steps.end() ? nullptr : &*found;
}

/// Takes any step of the quest.
QuestRun& runOf(User& user, const DataQuestList& step) {
  auto& run = user.store.get<QuestRun>(user.id, static_cast<int>(step.id));
  const Time today = user.game.dayStart();
  if (isDaily(step) && run.day < today) run = {.user = run.user, .quest = run.quest, .day = today};
  return run;
}

QuestPoints& pointsOf(User& user) {
  auto& points = user.store.get<QuestPoints>(user.id);
  if (const Time today = user.game.dayStart(); points.day < today) points = {.user = user.id, .day = today};
  return points;
}

void countProgress(Game& game, const QuestProgress& progress) {
  if (progress.user.profile.rival) return;
  for (const DataQuestList& step : game.tables.all<DataQuestList>()) {
    if (step.questType != progress.type) continue;
    QuestRun& run = runOf(progress.user, step);
    if (run.step != step.step) continue;

    if (progress.absolute && !isCounted(step)) {
      if (progress.amount >= step.questCondition) run.progress = 1;
    } else {
      const int64_t total = progress.amount + (progress.absolute ? 0 : run.progress);
      run.progress = static_cast<int>(std::clamp<int64_t>(total, 0, std::numeric_limits<int>::max()));
    }
  }
}

Json::Value listQuests(User& user, const Args& /*args*/) {
  Json::Value runs = row();
  for (const DataQuestList& step : user.game.tables.all<DataQuestList>()) {
    const QuestRun& run = runOf(user, step);
    if (run.step == step.step) runs.append(row(run.quest, run.step, run.progress, run.rewardTaken));
  }
  const QuestPoints& points = pointsOf(user);
  return row(row(user.id, row(points.points, points.rewardsTaken), runs, user.game.secondsUntil(user.game.dayEnd())));
}

Json::Value claimQuest(User& user, const Args& args) {
  const int quest = args.integer("quest_uid");
  const DataQuestList& step = require(findStep(user.game, quest, args.integer("lv")), ResultCode::NotFoundQuest);
  QuestRun& run = runOf(user, step);
  require(!run.rewardTaken && run.step <= step.step, ResultCode::AlreadyReceivedQuestReward);
  require(run.step == step.step && run.progress >= (isCounted(step) ? step.targetCount : 1),
          ResultCode::NotEnoughQuestCount);

  if (isDaily(step)) pointsOf(user).points += step.questPoint;
  if (isDaily(step) || !findStep(user.game, quest, step.step + 1)) {
    run.rewardTaken = true;
  } else {
    ++run.step;
    run.progress = 0;
  }
  return row(row(user.id, quest, step.step, user.grant(Reward::fromRow(step))));
}

Json::Value claimPoints(User& user, const Args& args) {
  const int needed = args.integer("type");
  std::vector<Reward> rewards;
  for (const auto& prize : user.game.tables.all<DataQuestPointReward>()) {
    if (static_cast<int>(prize.id) == needed) rewards.push_back(Reward::fromRow(prize));
  }
  require(!rewards.empty(), ResultCode::NotFoundReward);

  QuestPoints& points = pointsOf(user);
  require(points.points >= needed, ResultCode::NotEnoughQuestPoint);
  require(points.rewardsTaken.insert(needed).second, ResultCode::AlreadyReceivedPointReward);
  return row(row(user.id, needed, points.points, user.grantAll(rewards)));
}

}  // namespace

void addQuestRules(RuleBook& rules) {
  rules.command(CommandId::QuestList, listQuests);
  rules.command(CommandId::QuestReward, claimQuest);
  rules.command(CommandId::QuestPointReward, claimPoints);

  rules.on<QuestProgress>(countProgress);
  // The starter cards are no achievement.
  rules.on<AccountCreated>([](Game& game, AccountCreated& created) {
    for (const QuestRun* run : game.store.all<QuestRun>(created.user.id)) game.store.erase(*run);
  });
}

}  // namespace server
