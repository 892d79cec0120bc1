/*
 * Books each reward into the player's holdings as soon as its entry is read, and keeps a separate
 * display record in `m_RewardList`. Cards create an item, while other types add to a bag, a jewel
 * count, a material or a currency. `RunReward` drains the queue, recounts it, raises the flight
 * event, and then either shows the sentence or moves the batch to `gathered_` while gathering is
 * on. Since the holdings change on reading, clearing the queue drops only the display.
 */
#include "player/rewards/reward_mgr.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

#include "common/util/text.h"
#include "data/string_table.h"
#include "events/layer_event_mgr.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/items/jewel_manager.h"
#include "player/rewards/reward_names.h"

namespace {

constexpr int kNewCardLevel = 1;
// Totals have 64 bits but a queued amount has 32, so a gain is capped here before it is narrowed.
constexpr int64_t kMaxShown = std::numeric_limits<int32_t>::max();

struct CurrencyReward {
  eReward type;
  eCashType currency;
};

// Searched in both directions, by `currencyOf` and by `rewardOf`. The first match wins, so a type
// or a currency should stand here once.
constexpr std::array<CurrencyReward, 7> kCurrencyRewards{{
    {eReward::Gem, eCashType::Gem},
    {eReward::Gold, eCashType::Gold},
    {eReward::Energy, eCashType::Energy},
    {eReward::WorldEnergy, eCashType::WorldEnergy},
    {eReward::RedStone, eCashType::RedStone},
    {eReward::BlueStone, eCashType::BlueStone},
    {eReward::YellowStone, eCashType::YellowStone},
}};

/// By the kind of a ticket reward.
constexpr std::array kSummonTickets{eCashType::ItemSummonTicket, eCashType::CharSummonTicket,
                                    eCashType::ItemElevenSummonTicket, eCashType::CharElevenSummonTicket};

// For a GachaTicket the kind is the index: 2 gives ItemElevenSummonTicket. A kind outside 0 to 3
// falls through to the table, which has no row for that type, so the result is empty.
std::optional<eCashType> currencyOf(eReward type, int kind) {
  if (type == eReward::GachaTicket && kind >= 0 && kind < std::ssize(kSummonTickets)) return kSummonTickets[kind];
  const auto entry = std::ranges::find(kCurrencyRewards, type, &CurrencyReward::type);
  return entry == kCurrencyRewards.end() ? std::nullopt : std::optional{entry->currency};
}

/// Empty for a currency without a reward type of its own, such as the arena tickets.
std::optional<eReward> rewardOf(eCashType currency) {
  const auto entry = std::ranges::find(kCurrencyRewards, currency, &CurrencyReward::currency);
  return entry == kCurrencyRewards.end() ? std::nullopt : std::optional{entry->type};
}

/// The kind and the amount of `amount`, [amount] or [kind, amount].
std::tuple<int, int> kindAndAmount(Reply value) {
  if (!value.isArray()) return {0, value.as<int>()};
  switch (value.size()) {
    case 1: return {0, value[0].as<int>()};
    case 2: return value.as<int, int>();
    // Any other length reads as kind 0 and amount 0 instead of failing.
    default: return {0, 0};
  }
}

/// The sum, held within the range of its type.
template <class T>
T saturatedSum(T held, int amount) {
  using Limits = std::numeric_limits<T>;
  // The amount is taken from the limit rather than added to `held`, so the test cannot overflow
  // itself. With 32 bits, 2147483600 held and 100 more, the bound is 2147483547, so the maximum is
  // returned.
  if (amount > 0 && held > Limits::max() - amount) return Limits::max();
  if (amount < 0 && held < Limits::min() - amount) return Limits::min();
  return held + amount;
}

/// A passing line of its own, apart from the news of the status line, that names the rewards with their counts.
void say(std::string_view sentence, std::span<const sGameReward> rewards) {
  LayerEventMgr::RunPopupMsg(MessageId::RewardsReceived, fillText(localText(sentence), rewardsLine(rewards)));
}

}  // namespace

NRewardMgr* NRewardMgr::getInstancePtr() {
  static NRewardMgr instance;
  return &instance;
}

// A character needs the whole entry because its state stands beside the row, at index 2. An item
// needs only the row, and the rest is reduced to a kind and an amount.
bool NRewardMgr::RewardPassing(Reply entry) {
  const auto [type, value] = entry.as<eReward, Reply>();
  if (type == eReward::Character) {
    AddRewardChar(entry);
  } else if (type == eReward::Item) {
    AddRewardItem(value);
  } else {
    const auto [kind, amount] = kindAndAmount(value);
    AddReward(type, kind, amount);
  }
  return true;
}

void NRewardMgr::AddReward(eReward type, int kind, int amount) {
  auto& items = *ItemManager::getInstancePtr();
  switch (type) {
    case eReward::ConsumeItem: items.consumeBag().AddConsumeItem(kind, amount); break;
    case eReward::FoodIngredients: items.consumeBag().AddFoodMaterialItem(kind, amount); break;
    case eReward::Food: items.consumeBag().AddFoodItem(kind, amount); break;
    case eReward::Jewel:
      // The count is raised only for a jewel that the lookup finds; the reward is queued below
      // either way.
      if (JewelItem* jewel = items.jewels().FindJewelItem(kind)) jewel->count = saturatedSum(jewel->count, amount);
      break;
    case eReward::SkillMaterial:
      items.SetGuildSkillMaterial(kind, saturatedSum(items.GetGuildSkillMaterial(kind), amount));
      break;
    default:
      // PackageItem and SelectBox end here too. `currencyOf` is empty for them, so no balance
      // changes.
      if (const auto cash = currencyOf(type, kind)) items.SetCash(*cash, saturatedSum(items.GetCash(*cash), amount));
  }
  // Queues the amount as it was given, even when the stored sum was held at its limit.
  m_RewardList.push_back({type, kind, amount});
}

void NRewardMgr::AddRewardChar(Reply entry) {
  const auto [id, dataId, grade] = entry[1].as<CardId, DataId, int>();
  if (GameItem* card = ItemManager::getInstancePtr()->CreateItemReward(id, dataId, grade, kNewCardLevel, false)) {
    // Without a third element the card keeps the state it was created with.
    card->m_nState = entry[2].valueOr(card->m_nState);
  }
  m_RewardList.push_back({eReward::Character, dataId, grade});
}

void NRewardMgr::AddRewardItem(Reply row) {
  const auto [id, dataId, grade, extras] = row.as<CardId, DataId, int, Reply>();
  if (GameItem* card = ItemManager::getInstancePtr()->CreateItemReward(id, dataId, grade, kNewCardLevel, false)) {
    ItemManager::AbilityItemUpdate(*card, extras);
    // Comes after the extras, so that it runs on a card that already has them.
    card->SetAbility();
  }
  m_RewardList.push_back({eReward::Item, dataId, grade});
}

void NRewardMgr::AddCashReward(eCashType currency, int64_t total) {
  auto& items = *ItemManager::getInstancePtr();
  // The gain is what the player is told of, and what the counts add up. A currency that no reward names, such as the
  // arena tickets, is not shown at all rather than passed off as gold.
  const auto type = rewardOf(currency);
  // The held amount must be read before `SetCash` replaces it. With 500 held and a total of 800,
  // 300 is queued; an equal or lower total queues nothing but is still stored.
  if (const int64_t held = items.GetCash(currency); type && total > held) {
    m_RewardList.push_back({*type, 0, static_cast<int32_t>(std::min<int64_t>(total - held, kMaxShown))});
  }
  items.SetCash(currency, total);
}

void NRewardMgr::RunReward() {
  if (m_RewardList.empty()) return;
  // Empties the member before any event is raised, so a reward queued by a listener would start a
  // new batch instead of changing this one.
  const std::vector<sGameReward> rewards = std::exchange(m_RewardList, {});
  // Done before the flight event, so its receivers can already read the counts of this batch.
  ComputeCount(rewards);
  LayerEventMgr::RunLayerEvent(EventId::RewardFlight, m_RewardPos, rewards);
  LayerEventMgr::RunSoundEvent("Button_reward");
  // Gathering holds back only the sentence; the flight and the sound above happen for each claim.
  if (gathering_) {
    gathered_.insert(gathered_.end(), rewards.begin(), rewards.end());
  } else {
    say("STRING_REWARD_RECEIVED", rewards);
  }
}

// A plain flag, not a counter: calling it twice keeps what was gathered, and the first ending call
// ends it for both.
void NRewardMgr::GatherRewards() {
  gathering_ = true;
}

void NRewardMgr::SayGatheredRewards() {
  gathering_ = false;
  // The list is emptied as it is taken, so a second call says nothing.
  const std::vector<sGameReward> rewards = std::exchange(gathered_, {});
  if (!rewards.empty()) say("STRING_REWARD_RECEIVED", rewards);
}

std::string NRewardMgr::TakeGatheredRewards() {
  gathering_ = false;
  const std::vector<sGameReward> rewards = std::exchange(gathered_, {});
  return rewards.empty() ? std::string{} : fillText(localText("STRING_REWARD_RECEIVED"), rewardsLine(rewards));
}

void NRewardMgr::SayRewardsMailed(std::span<const sGameReward> rewards) {
  if (rewards.empty()) return LayerEventMgr::RunPopupMsg(MessageId::ShopRewardSent);
  say("STRING_REWARD_MAILED", rewards);
}

// Rewards are merged when both type and kind agree. Gold 100 followed by Gold 50 gives one entry
// with a first amount of 100 and a total of 150.
void NRewardMgr::ComputeCount(std::span<const sGameReward> rewards) {
  m_RewardCount.clear();
  for (const sGameReward& reward : rewards) {
    const auto count = std::ranges::find_if(m_RewardCount, [&](const RewardCount& earlier) {
      return earlier.type == reward.type && earlier.kind == reward.kind;
    });
    if (count == m_RewardCount.end()) {
      m_RewardCount.push_back({reward.type, reward.kind, reward.amount, reward.amount});
    } else {
      count->totalAmount = saturatedSum(count->totalAmount, reward.amount);
    }
  }
}
