#pragma once

#include <utility>
#include <vector>

#include "server/rules.h"

namespace server {

struct Recipe {
  std::vector<std::pair<DataId, int>> materials;
  Cost cost;
  int seconds = 0;
  DataId product = 0;
  int count = 1;
};

/// A facility that turns materials into one product at a time: the jewel club or the cafeteria. Their replies are
/// alike.
struct Craft {
  /// [recipe, period, remaining seconds]; all zeros when nothing is being made.
  [[nodiscard]] Json::Value jobRow(User& user) const;
  /// Each gives its command's reply.
  Json::Value start(User& user, DataId recipeId, StartType how) const;
  Json::Value complete(User& user, FinishType how) const;
  /// Hands the product over, and gives [product, count].
  Json::Value deliver(User& user, const Recipe& recipe) const;

  /// Refuses an id that names none.
  Recipe (*recipeOf)(const Game& game, DataId id);
  JobKind job;
  Pocket materials;
  Pocket products;
  WorldAffectType timeBonus;
  /// The chance of one more, in percent.
  WorldAffectType yieldBonus;
  QuestType quest;
  ResultCode busy;
  ResultCode idle;
  /// How a completion is refused that comes too early.
  Status tooEarly;
};

}  // namespace server
