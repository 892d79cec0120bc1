#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "data/records/quests.h"
#include "data/reply.h"

/// How far the player is with one quest.
struct sQuestRunInfo {
  uint32_t questId = 0;
  int step = 1;
  int progress = 0;
  bool rewardTaken = false;
  bool complete = false;
  const DataQuestList* data = nullptr;  ///< The row of the step; null when the table lacks it.
};

struct sQuestPointReward {
  bool taken = false;
  int threshold = 0;
};

/// The day's quest points and what they open.
struct sQuestPointData {
  /// Reads [points, [threshold of a reward taken, ...]].
  void Parsing(Reply values);
  void markTaken(int threshold);

  int points = 0;
  std::vector<sQuestPointReward> rewards;  ///< Lowest threshold first.
};

/// The player's quests. The whole game reports what the player does with `AddQuestType` and `SetQuestType`.
class NAchieveQuestMgr {
 public:
  using QuestList = std::vector<const sQuestRunInfo*>;

  static NAchieveQuestMgr* getInstancePtr();

  /// Starts every quest of the table anew.
  void Init();
  void LoadData();
  void Clear();

  /// Adds to the progress of the quests of a type, unless that is paused.
  void AddQuestType(QuestType type, int amount);
  /// Sets their progress, paused or not.
  void SetQuestType(QuestType type, int value);
  /// Pause a type while a whole list is loaded, so that it does not count as a gain.
  void setPaused(QuestType type, bool paused);
  [[nodiscard]] bool isPaused(QuestType type) const { return paused_.contains(type); }

  /// Reads [user, points (see sQuestPointData), rows (see below), seconds to the daily reset].
  void LoadQuestListData(Reply values);
  /// Reads [[quest, step, progress, reward taken], ...]. A stepped quest never goes back.
  void LoadQuestRunInfo(Reply rows);
  void LoadTodayResetTime(int seconds);
  /// Reads [user, quest, step, reward]: clears the step, and pays and shows the reward.
  void LoadQuestReward(Reply values);
  /// Reads [user, threshold, -, rewards]: pays the rewards without showing them.
  void LoadQuestPointReward(Reply values);
  /// A stepped quest moves on, and a daily one earns its points.
  void QuestClear(uint32_t questId, int step);
  static bool QuestRewardPassing(Reply entry);
  /// Starts the daily quests and the points anew.
  void TodayQuestReset();

  /// Null when there is no such step.
  [[nodiscard]] const DataQuestList* GetQuestData(uint32_t questId, int step) const;
  /// Whether a reward waits to be claimed.
  [[nodiscard]] bool IsPointReward() const;
  [[nodiscard]] bool IsClearQuestType(DataQuestList::Category category) const;
  [[nodiscard]] static bool IsClearQuestType(const QuestList& quests);

  /// The daily quests, or else the stepped ones, in table order. The entries live until the next `Init`.
  [[nodiscard]] const QuestList& quests(DataQuestList::Category category) const;
  [[nodiscard]] const sQuestPointData& pointData() const { return pointData_; }
  [[nodiscard]] int64_t resetTime() const { return resetTime_; }

 private:
  NAchieveQuestMgr() = default;
  void LoadPointData();
  void LoadQuestList();
  void BindQuestData();

  std::map<std::pair<uint32_t, int>, const DataQuestList*> rows_;
  std::map<uint32_t, sQuestRunInfo> runs_;
  QuestList daily_;
  QuestList stepped_;
  sQuestPointData pointData_;
  int64_t resetTime_ = 0;
  std::set<QuestType> paused_;
};
