#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/reply.h"
#include "engine/scene/geometry.h"
#include "registry/ids.h"
#include "registry/world_move.h"

/// An army on its way to the player: an attack on the school or on a field, a muster, or a guild mate's transport.
struct WorldArriveData {
  struct Card {
    DataId dataId = 0;
    int grade = 0;
    int level = 0;
    int reinforce = 0;
  };

  /// Reads [-, -, [name, character, x, y, total seconds, seconds left], [guild name], characters, soldiers, soldiers by
  /// attribute, resources]. `kind` must be set; an empty guild or card list keeps what was read before.
  void Passing(Reply row);

  eWorld_Move kind = eWorld_Move::None;
  int id = 0;
  DataId representChar = 0;
  std::string name;
  std::string guildName;
  engine::Vec2 tile;  ///< The sender's.
  int totalSeconds = 0;
  int remainingSeconds = 0;  ///< When the row was read.
  int64_t arrivalTime = 0;
  std::vector<Card> cards;
  std::array<int, 3> characterAttributes{};  ///< Of a muster.
  int soldiers = 0;
  std::array<int, 3> soldierAttributes{};
  std::vector<int> resources;  ///< Of a transport: gold, then red, blue and yellow stones.

 private:
  void PassingDefault(Reply sender);
  void PassingCharInfo(Reply characters);
  void PassingCharCard(Reply rows);
};

/// The payload of `EventId::ArrivalWarning`.
enum class ArrivalAlarm { None = 0, Transports = 1, Hostile = 2 };

/// The armies that are on their way to the player. The list outlives a new login.
class NArriveListMgr {
 public:
  static NArriveListMgr* getInstancePtr();

  void clear() { arrivals_.clear(); }

  /// A push has announced an army: sounds the alert and asks the server, whose reply brings the entry.
  void AddArriveData(eWorld_Move kind, int id);
  /// Makes or updates an entry. Call `ArriveUpdate` afterwards.
  void UpdaterriveData(eWorld_Move kind, int id, Reply row);
  /// Rows that begin with [id, kind]. Entries that they do not mention stay.
  void UpdaterriveDataList(Reply rows);
  void RemoveArriveData(int id);
  /// Drops what has arrived, and tells the screens.
  void ArriveUpdate();
  /// Announces the level of alarm.
  void ArriveEffectCheck() const;

  /// Null when there is none. Keep the id, not the pointer.
  [[nodiscard]] const WorldArriveData* FindArriveData(int id) const;
  /// The ids, ascending.
  [[nodiscard]] std::vector<int> GetArriveList() const;
  [[nodiscard]] std::size_t size() const { return arrivals_.size(); }

 private:
  void RemoveUpdate();

  std::map<int, WorldArriveData> arrivals_;
};
