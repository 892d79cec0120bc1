#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/reply.h"
#include "engine/scene/geometry.h"
#include "registry/ids.h"
#include "registry/world_move.h"
#include "world/map/model/world_records.h"

/// How a march's fight went.
struct CArrowBattleResult {
  int code = 0;
  std::array<int, 4> values{};  ///< Filled for the codes 0 and 1.
};

/// One march between two tiles. The map and the timed jobs each read their own copy from the same row.
///
/// In the rows, "way" stands for six places: the start's column and row, the end's, the total seconds and the seconds
/// left. A reader leaves alone what its row does not carry.
class CArrowData {
 public:
  /// Anyone's, in a view reply: [owner, owner's name, id, kind, emoticon, way, raid damage, target level, battle point,
  /// text, amount]
  void SetArrowInfo(Reply row);
  /// A muster leader's: [id, kind, emoticon, way]
  void SetArrowSimpleInfo(Reply row);
  /// From a push: [id, owner, kind, emoticon, way]
  void SetArrowMoveInfo(Reply row);
  /// [id, kind, way]
  void SetArrowDefault(Reply row);
  /// The player's, as it starts: [id, kind, way, deck, target name, target level, soldiers]. A march to a field ends
  /// in [target level, soldiers, fever] instead, and one from a field in [soldiers]. `attach` runs `SetWorld`.
  void SetStartArrowInfo(Reply row, bool attach);
  void SetRaidArrowInfo(Reply row, bool attach) { SetStartArrowInfo(row, attach); }
  /// The player's, as listed: [id, kind, emoticon, way, deck, soldiers, has result, result, target name, target level,
  /// the field or the leader's march]
  void SetMyArrowInfo(Reply row, bool attach);
  /// A muster member's: [id, owner, way, deck, soldiers, target name]
  void SetMusterArrowInfo(Reply row, eWorld_Move musterKind);
  /// The player's muster: [id, kind, emoticon, way, deck as rows, soldiers]
  void SetMyMusterArrowInfo(Reply row);

  /// Also sets the arrival, counted from now.
  void setTimes(int total, int remaining);
  /// Calls the march back: it takes its kind's return kind, if there is one, and its ends swap.
  void ReturnExChange();
  /// Tells the field that the owner gathers on that this march works there, or has left.
  void SetWorld() const;

  /// Whether it waits at a muster point, and so stays although it has no time left.
  [[nodiscard]] bool isWaiting() const;
  [[nodiscard]] bool isOwn() const { return ownerId == ownAvata().userId; }

  MarchId parentId = 0;  ///< For a waiting muster member, the leader's march.
  MarchId id = 0;
  UserId ownerId = 0;
  std::string ownerName;
  engine::Vec2 startTile;
  engine::Vec2 endTile;
  int totalSeconds = 0;
  int remainingSeconds = 0;  ///< When the times were last set.
  int64_t arrivalTime = 0;   ///< By the device's clock.
  int raidDamage = 0;        ///< Out of `CBossData::kFullHp`.
  int targetLevel = 0;
  uint32_t battlePoint = 0;
  std::string text;
  int amount = 0;
  eWorld_Move kind = eWorld_Move::None;
  uint32_t emoticon = 0;
  std::vector<CardId> deck;
  std::vector<DataId> soldierIds;
  std::vector<int> soldierCounts;  ///< In the order of the ids.
  std::string targetName;
  std::optional<CArrowBattleResult> result;
  std::optional<CRssData> resource;  ///< The field that the player's own march gathers on.

 private:
  void readWay(Reply row, int first);
  void SetDeck(std::vector<CardId> cards);
  void SetMusterDeck(Reply rows);
  void SetSoldier(Reply pairs);
  void ArrowResult(Reply element);
  void SetMyArrow(Reply row);
  void SetTypeSetting(Reply tail);
  void waitIfMusterIsDue();
};
