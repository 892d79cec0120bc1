#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/reply.h"
#include "engine/scene/geometry.h"
#include "player/jobs/job_list.h"
#include "registry/ids.h"
#include "registry/world_move.h"

class CArrowData;

/// One of the player's marches. Once it is overdue, it keeps asking the server what became of its cards.
class WorldMoveEvent : public GlobalEvent {
 public:
  void EventRun() override;
  void drop() override;

  std::shared_ptr<CArrowData> arrow;  ///< Never null.
};

/// Numbers of characters, by attribute.
using AttributeCounts = std::array<int, 3>;

/// A member of a muster, or a defender of a fort; the times are those of their march.
class MusterPlayerEvent : public GlobalEvent {
 public:
  struct Card {
    CardId id = 0;
    DataId dataId = 0;
    int level = 0;
    int grade = 0;
  };

  struct Soldiers {
    DataId id = 0;
    int count = 0;
  };

  /// Reads, from `start` on: user, character, name, guild name, guild, march kind, x, y, period, seconds left, cards,
  /// soldiers.
  void SetMuseterPlayer(Reply row, int start);
  /// Reads [user, character, name, march kind, x, y, period, seconds left, cards, soldiers].
  void SetOccpyPlayer(Reply row);
  /// Each replaces its list, from rows with the fields of a Card or of Soldiers.
  void SetMuseterChar(Reply rows);
  void SetMuseterSoldier(Reply rows);

  std::string name;
  UserId userId = 0;
  std::string guildName;
  DataId representChar = 0;
  GuildId guildId = 0;
  eWorld_Move marchKind{};
  engine::Vec2 tile{};
  std::vector<Card> cards;
  std::vector<Soldiers> soldiers;
  AttributeCounts attributeCounts{};
};

/// A job that several players' armies take part in.
class GatheringEvent : public GlobalEvent {
 public:
  void drop() override;

  int joinedCount = 0;                                          ///< Cards, as the server counts them.
  JobListOf<MusterPlayerEvent> members{JobKind::MusterMember};  ///< The host stands first.
  AttributeCounts attributeCounts{};

 protected:
  void clearMembers();
  /// A new member: at the front when they are the host.
  MusterPlayerEvent& addMember(bool isHost) { return isHost ? members.addFirst() : members.add(); }
  void count(const MusterPlayerEvent& member);
};

/// A gathered attack, whose host is its leader, or a defence, whose host is its target.
class WorldMusterEvent : public GatheringEvent {
 public:
  static constexpr int kMaxCards = 30;

  struct sMainPlayer {
    std::string name;
    UserId userId = 0;  ///< For a target that is no player, its id; then only the tile is filled besides.
    std::string guildName;
    GuildId guildId = 0;
    DataId representChar = 0;
    engine::Vec2 tile{};
  };

  /// An attack ends only once its supporters have arrived.
  void EventRun() override;
  [[nodiscard]] bool ChildRun() const;

  /// Reads [id, joined count, state, leader (7 places), target (7 places; an object has id, x, y), period, seconds
  /// left, members].
  void read(Reply row, bool objectTarget);
  void SetMusterPlayer(Reply rows);
  /// Reads a member from place 1 on, unless they are listed already.
  void AddMusterPlayer(Reply row);

  MusterId musterId = 0;
  int stateCode = 0;
  sMainPlayer leader;
  sMainPlayer target;

 private:
  void readMember(Reply row, int start);
};

/// A fort that the player helps to hold.
class WorldOccupyEvent : public GatheringEvent {
 public:
  void EventRun() override {}
  /// Reads [fort, joined count, leader, name, guild name, guild, x, y, value, period, seconds left, defenders].
  void read(Reply row);

  uint32_t fortId = 0;
  UserId leaderId = 0;
  std::string leaderName;
  std::string guildName;
  GuildId guildId = 0;
  engine::Vec2 tile{};
  uint32_t value = 0;
};
