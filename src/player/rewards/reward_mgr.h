#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data/reply.h"
#include "engine/scene/geometry.h"
#include "player/rewards/game_reward.h"
#include "registry/cash_type.h"

/// The rewards of one type and kind in a claim.
struct RewardCount {
  bool operator==(const RewardCount&) const = default;

  eReward type = eReward::None;
  int32_t kind = 0;
  int32_t firstAmount = 0;
  int32_t totalAmount = 0;
};

/// Turns the rewards of a reply into possessions at once, and queues them to be shown together.
///
/// The claiming screen sets `m_RewardPos` and calls `ClearReward`, then sends its command. The reply's reader gives
/// each entry to `RewardPassing` and ends with `RunReward`.
class NRewardMgr {
 public:
  static NRewardMgr* getInstancePtr();

  void ClearReward() { m_RewardList.clear(); }

  /// Applies and queues [type, amount], [type, [amount]], [type, [kind, amount]] or a card. Always true.
  bool RewardPassing(Reply entry);
  bool QuestRewardPassing(Reply entry) { return RewardPassing(entry); }
  /// Applies and queues anything but a card. Types that the server reports by other means are only queued.
  void AddReward(eReward type, int kind, int amount);
  /// Takes the whole entry: [type, [id, data id, grade], optional state].
  void AddRewardChar(Reply entry);
  /// Takes the card's row: [id, data id, grade, extra stats].
  void AddRewardItem(Reply row);
  /// Stores a currency's new total. A rise is queued, with the gain as its amount, when a reward type names it.
  void AddCashReward(eCashType currency, int64_t total);

  /// Has the screens show the queue, says what it holds with the counts, and empties it. An empty queue does nothing.
  void RunReward();
  /// Between these two, the rewards of several claims are shown as they come but told of once, at the end.
  void GatherRewards();
  void SayGatheredRewards();
  /// Ends the gathering without a word, and gives the sentence that names what it gathered; empty for nothing. For a
  /// claim that tells of its rewards in a message of its own.
  [[nodiscard]] std::string TakeGatheredRewards();
  /// Tells what a claim has put into the mail box's gifts, or only that it did when the list is empty.
  static void SayRewardsMailed(std::span<const sGameReward> rewards);
  /// Fills `m_RewardCount` with the sums of these rewards.
  void ComputeCount(std::span<const sGameReward> rewards);

  engine::Vec2 m_RewardPos;                ///< Where the icons start, in the layer's coordinates.
  std::vector<sGameReward> m_RewardList;   ///< Not shown yet.
  std::vector<RewardCount> m_RewardCount;  ///< Of the last `RunReward`, in the order of first appearance.

 private:
  NRewardMgr() = default;

  bool gathering_ = false;
  std::vector<sGameReward> gathered_;
};
