/*
 * Keeps a record of the card grades owned and works out which collection goals they complete.
 * InitReward builds a progress record for each goal and an index from cards to goals; loading or
 * adding a card then retests the goals linked to it. A goal can be incomplete, completed or
 * claimed, and isCollection looks for one that is completed but not claimed. After Clear,
 * InitReward must run again before cards can complete anything.
 */
#include "player/cards/game_collection.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "events/layer_event_mgr.h"

namespace {

// As the grade of a need, this accepts the card at any grade.
constexpr int kAnyGrade = -1;
/// The category of collections whose places count a card at any grade.
constexpr int kOwnAtAll = 1;

bool isRecordedGrade(int grade) {
  return grade >= 1 && grade <= sCollectionCardInfo::kGradeCount;
}

int gradesOwned(const sCollectionCardInfo& card) {
  // The int64_t start value makes the whole sum 64 bits wide, so it cannot overflow while adding.
  return static_cast<int>(std::accumulate(card.gradeFlags.begin(), card.gradeFlags.end(), int64_t{0}));
}

// The needs end at the first empty place: cards 5 and 8 followed by an empty place give a span of
// two. With no empty place, the span covers them all.
std::span<const sCollectionNeed> needsOf(const DataCollection& goal) {
  return {goal.needs.begin(), std::ranges::find(goal.needs, sCollectionNeed::kEmpty, &sCollectionNeed::cardId)};
}

auto* recordOf(auto& records, int id) {
  const auto entry = records.find(id);
  return entry == records.end() ? nullptr : &entry->second;
}

}  // namespace

void sCollectionCardInfo::Passing(Reply row) {
  cardId = row[0].as<DataId>();
  // Column 0 is the card, so grade n is read from column n and stored at index n - 1.
  for (int grade = 1; grade <= kGradeCount; ++grade) gradeFlags[grade - 1] = row[grade].as<int>();
  gradeCount = gradesOwned(*this);
}

int sCollectionCardInfo::gradeFlag(int grade) const {
  return isRecordedGrade(grade) ? gradeFlags[grade - 1] : 0;
}

GameCollection::GameCollection() {
  InitReward();
}

void GameCollection::InitReward() {
  // Links are appended, so without this a second call would list each goal twice. The owned cards
  // are kept.
  goalsByCard_.clear();
  for (const DataCollection& goal : gameTables().all<DataCollection>()) {
    rewards_[static_cast<int>(goal.id)] = {.goal = &goal};
    AddCollectionLink(goal);
  }
}

void GameCollection::Clear() {
  cards_.clear();
  // Cleared together with the links, because CollectLinkUpdate throws if a linked goal has no
  // record here.
  rewards_.clear();
  goalsByCard_.clear();
}

// One link is enough for a doubled card, because CollectLinkUpdate tests the needs of the whole
// goal.
void GameCollection::AddCollectionLink(const DataCollection& goal) {
  // A goal that begins with one card twice asks for the grades of that card.
  if (goal.needs[0].cardId == goal.needs[1].cardId) return AddLink(goal.needs[0].cardId, goal);
  for (const sCollectionNeed& need : needsOf(goal)) AddLink(need.cardId, goal);
}

void GameCollection::AddLink(DataId cardId, const DataCollection& goal) {
  goalsByCard_[cardId].push_back(&goal);
}

bool GameCollection::LoadCollection(Reply row) {
  const auto cardId = row[0].as<DataId>();
  cards_[cardId].Passing(row);
  // A collection completed in an earlier session can still be claimed.
  CollectLinkUpdate(cardId);
  return true;
}

bool GameCollection::LoadCollectionComplite(Reply row) {
  // Completed is set as well, whatever the loaded cards say; an unknown goal is ignored.
  if (CollectionReward* reward = FindCollectionReward(row[0].as<int>())) reward->completed = reward->rewardTaken = true;
  return true;
}

void GameCollection::AddCollection(DataId cardId, int grade) {
  const auto [entry, isFirst] = cards_.try_emplace(cardId);
  sCollectionCardInfo& card = entry->second;
  card.cardId = cardId;
  // The flag is set, not counted up: grades 2 and 5 give a count of 2, and another card of grade 5
  // leaves it at 2.
  if (isRecordedGrade(grade)) card.gradeFlags[grade - 1] = 1;
  card.gradeCount = isFirst ? 1 : gradesOwned(card);
  CollectLinkUpdate(cardId);
  // An open book lights the card's places at once.
  LayerEventMgr::RunLayerEventUnit(EventId::CollectionChanged);
}

void GameCollection::CollectLinkUpdate(DataId cardId) {
  const auto* goals = recordOf(goalsByCard_, cardId);
  if (!goals) return;
  for (const DataCollection* goal : *goals) {
    CollectionReward& reward = rewards_.at(static_cast<int>(goal->id));
    // A claimed goal is skipped, but a completed, unclaimed one raises CheckBadges again whenever
    // one of its linked cards is recorded.
    if (reward.rewardTaken) continue;
    const bool anyGrade = goal->collectionType == kOwnAtAll;
    if (!std::ranges::all_of(needsOf(*goal), [&](const sCollectionNeed& need) { return isMet(need, anyGrade); })) {
      continue;
    }
    reward.completed = true;
    LayerEventMgr::RunLayerEvent(EventId::CheckBadges);
  }
}

bool GameCollection::isMet(const sCollectionNeed& need, bool anyGrade) const {
  const sCollectionCardInfo* card = FindCollectionCard(need.cardId);
  if (!card) return false;
  // If grade 3 is needed and only grade 2 is owned, the flag is 0 and the need is unmet; with
  // anyGrade, or a needed grade of -1, the count of 1 meets it.
  return (anyGrade || need.grade == kAnyGrade ? card->gradeCount : card->gradeFlag(need.grade)) != 0;
}

const sCollectionCardInfo* GameCollection::FindCollectionCard(DataId cardId) const {
  return recordOf(cards_, cardId);
}

const CollectionReward* GameCollection::FindCollectionReward(int goalId) const {
  return recordOf(rewards_, goalId);
}

CollectionReward* GameCollection::FindCollectionReward(int goalId) {
  return recordOf(rewards_, goalId);
}

bool GameCollection::IsAlreadyGetReward(int goalId) const {
  const CollectionReward* reward = FindCollectionReward(goalId);
  return reward && reward->rewardTaken;
}

bool GameCollection::isCollection() const {
  return std::ranges::any_of(rewards_,
                             [](const auto& entry) { return entry.second.completed && !entry.second.rewardTaken; });
}
