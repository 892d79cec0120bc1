#pragma once

#include <json/value.h>

#include <cstdint>
#include <vector>

#include "registry/quest_type.h"
#include "registry/world_affect.h"
#include "server/account/bag.h"
#include "server/account/cards.h"
#include "server/account/jobs.h"
#include "server/account/profile.h"
#include "server/account/reward.h"
#include "server/account/wallet.h"

namespace server {

class Game;
class Store;

/// A player or a rival with all that it owns, for the length of one transaction. `Game::user` gives one.
class User {
 public:
  User(Game& game, Profile& profile);
  User(const User&) = delete;
  User& operator=(const User&) = delete;

  const UserId id;
  Game& game;
  Store& store;
  Profile& profile;
  Wallet wallet{*this};
  Bag bag{*this};
  Cards cards{*this};
  Jobs jobs{*this};

  /// Gives a reward, and returns its entry for the reply.
  Json::Value grant(const Reward& reward);
  /// Returns the list of entries.
  Json::Value grantAll(const std::vector<Reward>& rewards);

  /// Raises the level as far as the experience reaches, and fills both energies up to each new level's caps.
  void gainExp(int exp);
  void setLeader(const Card& character);

  /// The power of all cards, and what other families add (`AbilityQuery`). Also brings `Profile::ability` up to date.
  int64_t ability();
  /// The sum of one world bonus over research, staff, buffs and so on (`BonusQuery`).
  [[nodiscard]] double bonus(WorldAffectType type);

  /// Tell the quests' rules what the user did, wherever the client counts it too.
  void addQuestProgress(QuestType type, int64_t amount = 1);
  void setQuestProgress(QuestType type, int64_t value);

 private:
  void refillEnergies();
};

}  // namespace server
