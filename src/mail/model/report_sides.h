#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/reply.h"
#include "engine/scene/geometry.h"
#include "registry/attribute.h"
#include "registry/card_state.h"
#include "registry/ids.h"
#include "registry/world_affect.h"

// Who fought in a report. Every record reads its own array in `Parsing`.

/// What all the reports say of a card.
struct sPostCard {
  void Parsing(Reply row);

  CardId cardId = 0;
  DataId charType = 0;
  Attribute attribute{};
  int grade = 0;
  int level = 0;
  int exp = 0;
  int reinforce = 0;
};

struct sPostBattleDeck : sPostCard {
  void Parsing(Reply row);

  CardState state{};  ///< Before the battle.
  int64_t battlePoint = 0;
  bool injured = false;  ///< In this battle.
};

struct sPostBuff {
  void Parsing(Reply row) { row.readInto(kind, value); }

  WorldAffectType kind{};
  int value = 0;
};

/// The cards that fight together.
struct sPostBattleLineDeck {
  void Parsing(Reply cards, Reply injured);

  std::vector<sPostBattleDeck> deck;
  std::vector<CardId> injuredCards;
  int64_t battlePoint = 0;
};

struct sPostSoldierInfo {
  DataId id = 0;
  UserId owner = 0;  ///< In a muster, who brought them; 0 when the report does not say.
  int injured = 0;
  int soldierClass = 0;
  int count = 0;
  int64_t power = 0;
};

/// The soldiers of one side.
struct sPostSoldiers {
  int count = 0;
  int injured = 0;
  int64_t power = 0;
  std::array<int, kAttributeCount> perClass{};
  std::vector<sPostSoldierInfo> groups;  ///< By rising id.
};

/// Of one player. `perClass` counts soldiers.
struct sPostBattleSoldier : sPostSoldiers {
  void Parsing(Reply soldiers);
};

/// Of a muster, in which several players may bring the same soldier. `perClass` counts groups.
struct sPostMultySoldier : sPostSoldiers {
  /// "owner_soldier", the key of a group.
  [[nodiscard]] static std::string key(UserId owner, DataId soldier);

  /// Reads [[soldier, class, count, power, owner]...] and the injuries, [[soldier, count, owner]...].
  void Parsing(Reply soldiers);
  /// The group that this owner brought of this soldier, or null.
  [[nodiscard]] const sPostSoldierInfo* group(UserId owner, DataId soldier) const;

  /// Index into `groups` by `key`. A later entry of the same key wins.
  std::map<std::string, size_t> byKey;
};

/// The player who leads a side.
struct sPostPlayer {
  void Parsing(Reply row);

  UserId userId = 0;
  std::string nickname;
  std::string guildName;
  engine::Vec2 tile;
  DataId representChar = 0;
  int64_t ability = 0;
};

/// One side of a battle of five against five.
struct sPostDetailBattleUserInfo : sPostPlayer {
  void Parsing(Reply side);

  int64_t battlePoint = 0;
  sPostBattleLineDeck line;
  std::vector<sPostBuff> worldAffects;
  std::vector<sPostBuff> buffs;
  sPostBattleSoldier soldiers;
};

struct sPostDetailMainGathering : sPostPlayer {
  void Parsing(Reply row);

  std::vector<CardId> cards;
};

struct sPostDetailGatheringSupport {
  void Parsing(Reply row);

  uint32_t id = 0;
  std::string nickname;
  std::vector<CardId> cards;
  DataId charType = -1;
};

/// One side of a muster or of a school battle, or the attackers of a back street.
struct sPostDetailGatheringInfo {
  static constexpr int kLineCount = 3;

  void Parsing(Reply side);
  /// The character of the card with this id; -1 when no line holds it.
  [[nodiscard]] DataId getSupportCharUID(uint32_t id) const;

  sPostDetailMainGathering leader;
  std::vector<sPostDetailGatheringSupport> supporters;
  std::array<sPostBattleLineDeck, kLineCount> lines;
  std::vector<sPostBuff> worldAffects;
  std::vector<sPostBuff> buffs;
  sPostMultySoldier soldiers;

  // Summed up from the lines.
  std::map<CardId, sPostBattleDeck> cards;
  std::array<int, kAttributeCount> cardsPerAttribute{};
  int64_t battlePoint = 0;

 private:
  void setContainer();
  void setAllBattlePoint();
};

struct sPostDetailInfo30 {
  void Parsing(Reply sides);

  sPostDetailGatheringInfo attacker;
  sPostDetailGatheringInfo defender;
};
