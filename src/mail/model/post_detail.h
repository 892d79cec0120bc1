/*
 * Defines the parsed form of a mail report, which is read once from the server's reply and then
 * kept as plain data. The base class fixes the steps: the public `Parsing` stores the type and
 * calls the private `read`, which the report classes override to fill their members. The smaller
 * structs each read their own part of the reply and are nested in the reports.
 */
#pragma once

#include <json/value.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "mail/model/report_sides.h"
#include "registry/post_kind.h"
#include "registry/reward_type.h"

/// The whole of a report, which its popup shows and its replay fights again.
class PostDetail {
 public:
  virtual ~PostDetail() = default;

  /// Reads [type, result, sides].
  virtual void Parsing(Reply detail);

  // Set by the base `Parsing` alone; a gift, which overrides that, keeps None.
  PostDetailType type = PostDetailType::None;

 private:
  // Does nothing by default, so a class that replaces `Parsing` as a whole needs no `read`.
  virtual void read(Reply /*result*/, Reply /*sides*/) {}
};

/// The goods of a gift, as the server listed them.
class PostGiftDetail : public PostDetail {
 public:
  // Takes the reply whole, without splitting it into type, result and sides.
  void Parsing(Reply goods) override { gifts = goods.json(); }

  Json::Value gifts;
};

/// Gold, then red, blue and yellow stones.
struct sPostResources {
  void Parsing(Reply row) { row.readInto(gold, redStone, blueStone, yellowStone); }

  int64_t gold = 0;
  int64_t redStone = 0;
  int64_t blueStone = 0;
  int64_t yellowStone = 0;
};

struct sPostReward {
  void Parsing(Reply row);

  // Starts at -1, so that a reward not yet read does not pass for type 0.
  eReward type{-1};
  int id = 0;
  int count = 0;
};

// Battles between players

struct sPostDetailResult {
  void Parsing(Reply result);
  // Outcomes 0 and 1 both count as a win for the attacker; another number, such as 2, does not.
  [[nodiscard]] bool attackerWon() const { return outcome == 0 || outcome == 1; }

  int outcome = 0;
  sPostResources loot;
  int attackerExp = 0;
  int defenderExp = 0;
};

class PostDetailBattle : public PostDetail {
 public:
  sPostDetailResult result;
  sPostDetailBattleUserInfo attacker;
  sPostDetailBattleUserInfo defender;

 private:
  void read(Reply resultPart, Reply sidesPart) override;
};

/// A battle of thirty against thirty.
class PostDetailMassBattle : public PostDetail {
 public:
  sPostDetailResult result;
  sPostDetailInfo30 sides;

 private:
  void read(Reply resultPart, Reply sidesPart) override;
};

// These two add nothing to the fields or the reading of a mass battle; they differ from it only as
// types.
class PostDetailGathering : public PostDetailMassBattle {};
class PostSchoolDetailAttack : public PostDetailMassBattle {};

// Battles against the map

struct sPostAtkDeck : sPostCard {
  void Parsing(Reply row);

  int expGained = 0;
  int64_t battlePoint = 0;
};

struct sPostDetailMonsterInfo {
  void Parsing(Reply row);

  DataId id = 0;
  int level = 0;
  engine::Vec2 tile;
};

// A monster's row with the health added in slot 5. A health of 2500 means that a quarter is left.
struct sPostDetailBossInfo : sPostDetailMonsterInfo {
  void Parsing(Reply row);

  int health = 0;  ///< What is left, in ten-thousandths.
};

template <class Enemy>
struct sPostHunt {
  // Part 0 is the enemy, part 1 the deck and part 4 the rewards. `Enemy` has to bring a `Parsing`
  // of its own.
  void Parsing(Reply part);

  Enemy enemy;
  std::vector<sPostAtkDeck> deck;
  std::vector<sPostReward> rewards;
};
using sPostDetailBoss = sPostHunt<sPostDetailBossInfo>;
using sPostDetailMonster = sPostHunt<sPostDetailMonsterInfo>;

class PostDetailRaid : public PostDetail {
 public:
  int cardExp = 0;
  sPostDetailBoss boss;

 private:
  void read(Reply resultPart, Reply sidesPart) override;
};

class PostDetailMonster : public PostDetail {
 public:
  int cardExp = 0;
  sPostDetailMonster monster;

 private:
  void read(Reply resultPart, Reply sidesPart) override;
};

struct sPostDetailBackStreet {
  void Parsing(Reply part);

  int id = 0;
  engine::Vec2 tile;
  int level = 0;
  // Listed in the info part of the report, apart from the full rows that fill `cards`.
  std::vector<CardId> cardIds;
  /// Of all its decks.
  std::vector<sPostBattleDeck> cards;
  // Summed from `cards` while reading, not taken from the reply as a total.
  int64_t battlePoint = 0;
};

class PostBackStreetDetailAttack : public PostDetail {
 public:
  int outcome = 0;
  int cardExp = 0;
  sPostDetailGatheringInfo attacker;
  sPostDetailBackStreet backStreet;
  std::vector<sPostReward> rewards;

 private:
  void read(Reply resultPart, Reply sidesPart) override;
};

// Errands

struct sPostTransprot {
  // The row gives nickname, guild name, battle points and character, then the tile from slot 4.
  void Parsing(Reply row);

  std::string nickname;
  std::string guildName;
  int64_t battlePoint = 0;
  DataId representChar = 0;
  engine::Vec2 tile;
};

class PostDetailTransport : public PostDetail {
 public:
  sPostResources load;
  sPostTransprot sender;
  sPostTransprot receiver;

 private:
  void read(Reply resultPart, Reply sidesPart) override;
};

struct sPostDetailCollectResult {
  // Reads only the inner row at slot 1: the kind from its slot 0, the amount from 1 and the
  // experience from 4.
  void Parsing(Reply result);

  int resourceKind = 0;
  int amount = 0;
  int cardExp = 0;
};

using sPostDetailCollectDeck = sPostCard;

struct sPostSoldierCount {
  void Parsing(Reply row) { row.readInto(id, count); }

  DataId id = 0;
  int count = 0;
};

struct sPostDetailCollectInfo {
  // Part 0 is not read; part 1 holds the level and tile, part 2 the deck and part 3 the soldiers.
  void Parsing(Reply part);

  int fieldLevel = 0;
  engine::Vec2 tile;
  std::vector<sPostDetailCollectDeck> deck;
  std::vector<sPostSoldierCount> soldiers;  ///< By rising id.
};

class PostDetailCollect : public PostDetail {
 public:
  sPostDetailCollectResult result;
  sPostDetailCollectInfo collector;

 private:
  void read(Reply resultPart, Reply sidesPart) override;
};
