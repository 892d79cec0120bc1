#pragma once

#include <array>
#include <map>
#include <vector>

#include "data/reply.h"
#include "registry/ids.h"

struct DataCollection;
struct sCollectionNeed;

/// The grades at which the player has owned one type of card.
struct sCollectionCardInfo {
  static constexpr int kGradeCount = 6;

  /// Reads [card, flag of grade 1, ..., flag of grade 6].
  void Passing(Reply row);
  /// The flag of a grade from 1 to 6; 0 for any other.
  [[nodiscard]] int gradeFlag(int grade) const;

  DataId cardId = -1;
  std::array<int, kGradeCount> gradeFlags{};  ///< From grade 1; not 0 when owned.
  int gradeCount = 0;
};

/// How far the player is with one goal of the collection book.
struct CollectionReward {
  bool completed = false;
  bool rewardTaken = false;
  const DataCollection* goal = nullptr;
};

/// The collection book: the card types that the player has owned, and the goals that they complete.
class GameCollection {
 public:
  GameCollection();

  /// Gives every goal of the table a fresh record.
  void InitReward();
  void Clear();

  /// Reads a card's record (see `sCollectionCardInfo::Passing`). No goal is checked.
  bool LoadCollection(Reply row);
  /// Reads [goal], whose reward has been taken.
  bool LoadCollectionComplite(Reply row);
  /// Records a card type at a grade, completes the goals that waited for it and raises `CollectionChanged`.
  void AddCollection(DataId cardId, int grade);

  /// Null when there is no record.
  [[nodiscard]] const sCollectionCardInfo* FindCollectionCard(DataId cardId) const;
  [[nodiscard]] const CollectionReward* FindCollectionReward(int goalId) const;
  [[nodiscard]] CollectionReward* FindCollectionReward(int goalId);
  [[nodiscard]] bool IsAlreadyGetReward(int goalId) const;
  /// Whether a reward waits to be claimed.
  [[nodiscard]] bool isCollection() const;

 private:
  void AddCollectionLink(const DataCollection& goal);
  void AddLink(DataId cardId, const DataCollection& goal);
  void CollectLinkUpdate(DataId cardId);
  /// `anyGrade` for a collection that asks for each card at any grade.
  [[nodiscard]] bool isMet(const sCollectionNeed& need, bool anyGrade) const;

  std::map<DataId, sCollectionCardInfo> cards_;
  std::map<int, CollectionReward> rewards_;
  std::map<DataId, std::vector<const DataCollection*>> goalsByCard_;
};
