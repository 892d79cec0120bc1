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
  /// Of a daily quest, what the day has done; of a quest of steps, what the player has done towards all of its steps
  /// that count the same action, so that a step begins with what the ones before it counted.
  int progress = 0;
  /// The quest has no step left, or none for today.
  bool rewardTaken = false;
  /// The start of the day that a daily quest's numbers belong to.
  Time day = 0;
  /// The progress runs on from step to step. A world of before began each step at 0; its runs are false until
  /// `runOf` has made their progress again.
  bool runsOn = false;

  SERVER_TABLE("quest_runs", user, quest);
  SERVER_FIELDS(step, progress, rewardTaken, day, runsOn);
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

/// Whether the count of one step goes on into the next.
bool runsOn(const DataQuestList& step, const DataQuestList& next) {
  return !isDaily(step) && step.questType == next.questType && isCounted(step) && isCounted(next);
}

int addWithoutOverflow(int64_t a, int64_t b) {
  return static_cast<int>(std::clamp<int64_t>(a + b, 0, std::numeric_limits<int>::max()));
}

/// A run of before that went past a step counted only what was done since. Its claim of the step before shows that the
/// player had done at least as much as that step asked, so that much is added.
void makeProgressAgain(const Game& game, QuestRun& run) {
  const DataQuestList* current = findStep(game, run.quest, run.step);
  const DataQuestList* before = findStep(game, run.quest, run.step - 1);
  if (current && before && runsOn(*before, *current))
    run.progress = addWithoutOverflow(run.progress, before->targetCount);
}

/// Takes any step of the quest.
QuestRun& runOf(User& user, const DataQuestList& step) {
  auto& run = user.store.get<QuestRun>(user.id, static_cast<int>(step.id));
  const Time today = user.game.dayStart();
  if (isDaily(step) && run.day < today) run = {.user = run.user, .quest = run.quest, .day = today};
  if (!run.runsOn) {
    makeProgressAgain(user.game, run);
    run.runsOn = true;
  }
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
      run.progress = addWithoutOverflow(progress.amount, progress.absolute ? 0 : run.progress);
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
  const DataQuestList* next = isDaily(step) ? nullptr : findStep(user.game, quest, step.step + 1);
  if (!next) {
    run.rewardTaken = true;
  } else {
    ++run.step;
    if (!runsOn(step, *next)) run.progress = 0;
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
