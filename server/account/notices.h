#pragma once

#include <json/value.h>

#include <cstdint>
#include <vector>

#include "registry/ids.h"
#include "registry/quest_type.h"
#include "registry/world_affect.h"
#include "server/frame/game_time.h"

// What the frame and the account tell the other families (`RuleBook::on`), and what they ask of them.
namespace server {

class User;
struct Card;
struct Job;
struct Reward;

/// On every start. The account's listener comes first, so the rivals exist.
struct ServerStarted {};

/// Once for each database, when all the rivals have been created.
struct WorldCreated {};

/// A player or a rival, with its level, cards and purse in place.
struct AccountCreated {
  User& user;
};

/// Comes before the reply is put together.
struct LoggedIn {
  User& user;
};

/// The user asks for a fresh start elsewhere on the map; (0, 0) leaves the choice to the server.
struct SchoolTransferred {
  User& user;
  int x;
  int y;
};

/// For each level in turn; the profile holds it.
struct LevelReached {
  User& user;
};

struct CardGained {
  User& user;
  Card& card;
};

/// The card holds its new grade.
struct CardPromoted {
  User& user;
  const Card& card;
};

/// The card is still there, and a listener may refuse.
struct CardRemoved {
  User& user;
  const Card& card;
};

/// Its subject and count are not set yet.
struct JobStarted {
  User& user;
  const Job& job;
};

/// Finished or cancelled.
struct JobEnded {
  User& user;
  const Job& job;
};

/// A package or a choice box, whose contents the shop's rules know.
struct BundleGranted {
  User& user;
  const Reward& reward;
};

struct QuestProgress {
  User& user;
  QuestType type;
  int64_t amount;
  /// `amount` is the value reached (a level, a stage), not a gain.
  bool absolute;
};

/// `guild` is 0 for a line to everyone.
struct ChatPosted {
  GuildId guild;
  const Json::Value& line;
};

/// A question: each listener adds what its family gives to one world bonus.
struct BonusQuery {
  User& user;
  WorldAffectType type;
  double total = 0;
};

/// A question: each listener adds what its family gives to the user's ability.
struct AbilityQuery {
  User& user;
  int64_t total = 0;
};

/// A question: what other players see of the user.
struct ShowcaseQuery {
  User& user;
  /// The cards of the world-skill deck, with their grades.
  std::vector<std::pair<DataId, int>> cards;
  /// The equipped jewels.
  std::vector<DataId> jewels;
};

/// A question: each listener fills in its family's part of the login reply.
struct LoginQuery {
  User& user;

  /// The two numbers that follow the school's tile.
  int avatarState = 0;
  int avatarValue = 0;
  int highestMonsterLevel = 0;
  Time guildAttendedAt = 0;
  int scoutPoints = 0;
  /// Rows of [card, grade, free scouts left, scouted].
  Json::Value scoutCandidates{Json::arrayValue};
  int arenaPoints = 0;
  Json::Value arenaRankingRewards{Json::arrayValue};
  Time freeCharacterSummonAt = 0;
  Time freeItemSummonAt = 0;
  std::vector<int> levelRewardsTaken;
  int firstPurchaseState = 0;
  int firstPurchaseValue = 0;
  /// Rows of [kind, value, period, remaining seconds].
  Json::Value buffs{Json::arrayValue};
};

}  // namespace server
