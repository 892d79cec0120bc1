#pragma once

#include <vector>

#include "registry/result_code.h"
#include "server/account/card.h"

namespace server {

class User;

/// The cards of one user. Going through here is what keeps a command away from other users' cards.
class Cards {
 public:
  explicit Cards(User& user) : user_{user} {}

  /// Null unless the user owns a card of that id and kind.
  [[nodiscard]] Card* find(CardId id, CardKind kind);
  [[nodiscard]] Card& character(CardId id, ResultCode otherwise = ResultCode::NotFoundCard);
  [[nodiscard]] Card& equipment(CardId id, ResultCode otherwise = ResultCode::NotFoundCard);

  /// Oldest first.
  [[nodiscard]] std::vector<Card*> all(CardKind kind);
  /// Up to `count` characters that are ready, the strongest first.
  [[nodiscard]] std::vector<Card*> strongest(int count);
  [[nodiscard]] std::vector<Card*> wornBy(const Card& character);

  /// Refuses unless `count` more cards fit. `add` does not ask, so that a reward is never lost.
  void requireRoom(CardKind kind, int count = 1);
  /// A new card of level 1; equipment draws its extra stats. Tells of `CardGained` and counts for quests.
  Card& add(DataId dataId, int grade = 1);
  /// What a character wore stays, unworn. Tells of `CardRemoved`.
  void remove(const Card& card);

 private:
  User& user_;
};

}  // namespace server
