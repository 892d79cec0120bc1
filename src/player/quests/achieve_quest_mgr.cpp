/*
 * Tracks the player's progress in daily and stepped quests and in the point rewards that daily
 * quests feed. The tables give one run for each quest id, bound to the row of its current step;
 * game events then move the runs by quest type, and server replies correct them. Claiming a reward
 * marks a daily quest as taken and adds its points, or moves a stepped quest on to its next step.
 * The daily and stepped lists point into the same runs, so a change to a run shows in them at
 * once. Init must load the tables before replies or progress can have any effect.
 */
#include "player/quests/achieve_quest_mgr.h"

#include <algorithm>
#include <limits>

#include "common/util/calendar.h"
#include "data/normal_data_mgr.h"
#include "events/layer_event_mgr.h"
#include "player/game_db_mgr.h"
#include "player/rewards/reward_mgr.h"

namespace {

using Category = DataQuestList::Category;

constexpr int kSecondsPerDay = 86400;

// For a row that is not counted, questCondition is itself the value to reach, and progress is just
// 0 or 1 when set through SetQuestType.
bool isCounted(const DataQuestList& row) {
  return row.questCondition == DataQuestList::kCounted;
}

// The run must be bound to a row; callers check that first.
bool hasReachedGoal(const sQuestRunInfo& run) {
  return run.progress >= (isCounted(*run.data) ? run.data->targetCount : 1);
}

bool countsOn(const DataQuestList& step, const DataQuestList& next) {
  return step.questType == next.questType && isCounted(step) && isCounted(next);
}

void completeQuest(sQuestRunInfo& run) {
  run.complete = true;
  LayerEventMgr::RunLayerEventUnit(EventId::CheckQuestBadge);
}

int addWithoutOverflow(int a, int b) {
  using Limits = std::numeric_limits<int>;
  // The sum is made in 64 bits and then clamped, so a total at the int maximum stays there instead
  // of wrapping to a negative number.
  return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace

void sQuestPointData::Parsing(Reply values) {
  points = values[0].as<int>();
  for (const int threshold : values[1].list<int>()) markTaken(threshold);
}

void sQuestPointData::markTaken(int threshold) {
  const auto found = std::ranges::find(rewards, threshold, &sQuestPointReward::threshold);
  // A threshold that the tables do not have is ignored. This only sets the mark; LoadPointData is
  // what resets it.
  if (found != rewards.end()) found->taken = true;
}

NAchieveQuestMgr* NAchieveQuestMgr::getInstancePtr() {
  static NAchieveQuestMgr instance;
  return &instance;
}

void NAchieveQuestMgr::Init() {
  Clear();
  LoadData();
}

void NAchieveQuestMgr::LoadData() {
  LoadPointData();
  LoadQuestList();
  BindQuestData();
}

void NAchieveQuestMgr::Clear() {
  paused_.clear();
  rows_.clear();
  // These two lists hold pointers into runs_, so they have to be emptied along with it.
  daily_.clear();
  stepped_.clear();
  runs_.clear();
}

void NAchieveQuestMgr::LoadPointData() {
  pointData_ = {};
  auto& rewards = pointData_.rewards;
  for (const DataQuestPointReward& row : gameTables().all<DataQuestPointReward>()) {
    const auto threshold = static_cast<int>(row.id);
    // Neighbouring rows with the same id make one threshold: ids 20, 20, 40 give 20 and 40.
    if (rewards.empty() || rewards.back().threshold != threshold) rewards.push_back({.threshold = threshold});
  }
}

void NAchieveQuestMgr::LoadQuestList() {
  for (const DataQuestList& row : gameTables().all<DataQuestList>()) {
    rows_[{row.id, row.step}] = &row;
    // A quest has a row for each step but only one run, so the first row met creates it and
    // decides its category. The pointers taken below rely on entries of runs_ staying where they
    // are.
    const auto [run, isNew] = runs_.try_emplace(row.id, sQuestRunInfo{.questId = row.id});
    if (isNew && row.category == Category::Daily) daily_.push_back(&run->second);
    if (isNew && row.category == Category::Stepped) stepped_.push_back(&run->second);
  }
}

void NAchieveQuestMgr::BindQuestData() {
  // Done once all rows are in. A run whose step has no row gets null and is passed over from then
  // on.
  for (auto& [id, run] : runs_) run.data = GetQuestData(id, run.step);
}

void NAchieveQuestMgr::AddQuestType(QuestType type, int amount) {
  if (isPaused(type)) return;
  for (auto& [id, run] : runs_) {
    if (!run.data || run.data->questType != type) continue;
    run.progress = addWithoutOverflow(run.progress, amount);
    if (hasReachedGoal(run)) {
      completeQuest(run);
    } else if (!isCounted(*run.data) && run.data->category == Category::Stepped) {
      LayerEventMgr::RunLayerEventUnit(EventId::CheckQuestBadge);
    }
  }
  LayerEventMgr::RunLayerEventUnit(EventId::QuestsChanged);
}

// Replaces the progress instead of adding to it, and takes no notice of paused types. A value
// below the goal does not undo a quest that is already complete.
void NAchieveQuestMgr::SetQuestType(QuestType type, int value) {
  for (auto& [id, run] : runs_) {
    if (!run.data || run.data->questType != type) continue;
    if (isCounted(*run.data)) {
      run.progress = value;
      if (hasReachedGoal(run)) completeQuest(run);
    } else if (value >= run.data->questCondition) {
      run.progress = 1;
      completeQuest(run);
    }
  }
  LayerEventMgr::RunLayerEventUnit(EventId::QuestsChanged);
}

void NAchieveQuestMgr::setPaused(QuestType type, bool paused) {
  if (paused) {
    paused_.insert(type);
  } else {
    paused_.erase(type);
  }
}

void NAchieveQuestMgr::LoadQuestListData(Reply values) {
  pointData_.Parsing(values[1]);
  LoadQuestRunInfo(values[2]);
  LoadTodayResetTime(values[3].as<int>());
}

void NAchieveQuestMgr::LoadQuestRunInfo(Reply rows) {
  for (const Reply row : rows) {
    const auto [id, step, progress, rewardTaken] = row.as<uint32_t, int, int, bool>();
    const auto found = runs_.find(id);
    if (found == runs_.end() || !found->second.data) continue;

    sQuestRunInfo& run = found->second;
    // A stepped quest never goes back: at step 3, a row for step 2 is ignored, while one for step
    // 3 or 4 is taken. Daily quests take whatever the server sends.
    if (run.data->category != Category::Stepped || step >= run.step) {
      run.step = step;
      run.progress = progress;
      run.rewardTaken = rewardTaken;
    }
    // Completion is worked out afresh from the progress, unless the reward has been taken.
    if (!run.rewardTaken) run.complete = false;
    // The step may have changed, and the goal checked next belongs to the new row.
    run.data = GetQuestData(id, run.step);
    if (run.data && hasReachedGoal(run)) run.complete = true;
  }
}

void NAchieveQuestMgr::LoadTodayResetTime(int seconds) {
  // The server sends the seconds remaining; adding the clock makes it a fixed moment.
  resetTime_ = getClock() + seconds;
}

void NAchieveQuestMgr::LoadQuestReward(Reply values) {
  const auto questId = values[1].as<uint32_t>();
  QuestClear(questId, values[2].as<int>());
  // Rewards are passed on first and then run together. Here place 3 is a single entry, while a
  // point reward has a list of entries there.
  QuestRewardPassing(values[3]);
  NRewardMgr::getInstancePtr()->RunReward();
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
  NGameDbMgr::analytics_QuestComplete(static_cast<int>(questId));
}

void NAchieveQuestMgr::LoadQuestPointReward(Reply values) {
  pointData_.markTaken(values[1].as<int>());
  for (const Reply entry : values[3]) QuestRewardPassing(entry);
  // The chest's rewards fly and are named like any other claim's, so that the player sees what it gave.
  NRewardMgr::getInstancePtr()->RunReward();
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
}

void NAchieveQuestMgr::QuestClear(uint32_t questId, int step) {
  const auto found = runs_.find(questId);
  if (found == runs_.end() || !found->second.data) return;

  sQuestRunInfo& run = found->second;
  if (run.data->category == Category::Daily) {
    run.rewardTaken = true;
    pointData_.points = addWithoutOverflow(pointData_.points, run.data->questPoint);
  } else if (run.data->category == Category::Stepped) {
    if (const DataQuestList* next = GetQuestData(questId, addWithoutOverflow(step, 1))) {
      // A step that counts what the one before counted starts from all that the player has done, as the server has it.
      const int progress = countsOn(*run.data, *next) ? run.progress : 0;
      run = {
          .questId = questId, .step = next->step, .progress = progress, .rewardTaken = run.rewardTaken, .data = next};
      // The new run starts with its default completion, so carried progress that already meets the
      // next goal has to complete it here.
      if (hasReachedGoal(run)) completeQuest(run);
    } else {
      // There is no further step, and this mark keeps the finished quest from being offered as
      // claimable again.
      run.rewardTaken = true;
    }
  }
}

bool NAchieveQuestMgr::QuestRewardPassing(Reply entry) {
  return NRewardMgr::getInstancePtr()->QuestRewardPassing(entry);
}

void NAchieveQuestMgr::TodayQuestReset() {
  for (const sQuestRunInfo* daily : daily_) {
    // Assigned in place, so the pointers in daily_ stay valid. Step and row are kept, while
    // progress, completion and the taken mark return to their defaults.
    runs_[daily->questId] = {.questId = daily->questId, .step = daily->step, .data = daily->data};
  }
  // Assumes a full day until the next reset; a later quest list from the server replaces this.
  LoadTodayResetTime(kSecondsPerDay);
  LoadPointData();
}

const DataQuestList* NAchieveQuestMgr::GetQuestData(uint32_t questId, int step) const {
  const auto found = rows_.find({questId, step});
  return found == rows_.end() ? nullptr : found->second;
}

bool NAchieveQuestMgr::IsPointReward() const {
  return std::ranges::any_of(pointData_.rewards, [this](const sQuestPointReward& reward) {
    // With 50 points, an untaken threshold of 40 counts and one of 60 does not.
    return !reward.taken && reward.threshold <= pointData_.points;
  });
}

bool NAchieveQuestMgr::IsClearQuestType(Category category) const {
  return IsClearQuestType(quests(category));
}

bool NAchieveQuestMgr::IsClearQuestType(const QuestList& quests) {
  return std::ranges::any_of(quests,
                             [](const sQuestRunInfo* run) { return run->data && run->complete && !run->rewardTaken; });
}

const NAchieveQuestMgr::QuestList& NAchieveQuestMgr::quests(Category category) const {
  // Any category other than Daily gets the stepped list.
  return category == Category::Daily ? daily_ : stepped_;
}
