#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "data/reply.h"
#include "engine/scene/geometry.h"
#include "net/connection/command_callbacks.h"
#include "net/requests/world_move_soldier.h"
#include "registry/command_id.h"
#include "registry/ids.h"
#include "registry/result_code.h"
#include "registry/world_move.h"

class Request;
enum class WorldSearchKind;

/// The player's soldiers of one kind.
struct sSoldierInfo {
  [[nodiscard]] int available() const { return nHold - nSend; }

  DataId nSoldierId = 0;  ///< 0 when the table has no such soldier.
  int nHold = 0;          ///< At home or away.
  int nSend = 0;          ///< On marches, or posted in the school's defence.
};

/// The commands of the world map, and the table of the player's soldiers. Each send says whether its command was
/// queued.
///
/// A march counts its cards and soldiers as away from the moment that it is sent, and takes that back if it fails.
class NNetworkWorld {
 public:
  using Tile = engine::Vec2;
  using Cards = std::vector<CardId>;
  static constexpr int kTierCount = 3;

  static NNetworkWorld* getInstancePtr();

  /// Names the table's soldiers. Their counts stay.
  void Init();

  // Soldiers

  /// Null when there is no such soldier. Tiers and attributes count from 0.
  [[nodiscard]] sSoldierInfo* GetSoldierInfo(DataId soldier);
  [[nodiscard]] sSoldierInfo* GetSoldierInfo(int tierIndex, int attribute);
  [[nodiscard]] std::span<const sSoldierInfo> soldierTable() const { return m_SoldierInfo; }
  [[nodiscard]] int GetHoldMax() const;
  /// Rows of [soldier, returned, lost].
  void World_Soldier_Comeback(Reply rows);
  /// Rows of [soldier, held, sent].
  void World_Soldier_Reset(Reply rows);
  /// Whether every one of these cards was away, so that the news is fresh and their soldiers are to follow.
  static bool World_Character_Comeback(Reply rows);
  /// Both take the defence's [soldier, count] pairs. Saved ones also change who counts as sent.
  void loadDefenceSoldiers(Reply pairs);
  void saveDefenceSoldiers(Reply pairs);
  /// Strikes the fallen off the defence: rows of [soldier, -, lost]. The table's counts stay.
  void loseDefenceSoldiers(Reply rows);

  // Marches

  bool World_Start_Move_Send(eWorld_Move kind, Tile target, const sWorldMoveSoldier& army);
  bool World_raid_Attack_Move_Send(int attackCount, Tile target, const Cards& cards);
  bool World_monster_Attack_Move_Send(Tile target, const Cards& cards);
  bool World_Collect_Start_Move_Send(Tile target, const sWorldMoveSoldier& army);
  static bool World_Collect_Cancel_Send(MarchId march);
  /// Gold, then red, blue and yellow stones.
  static bool World_Start_Resources_Transport_Send(UserId receiver, const std::array<uint32_t, 4>& amounts);
  static bool World_Move_Emoticon_Send(MarchId march, int emoticon);

  // Musters. Against a school or a back street the wait is the option 1 to 4; against a fort it is seconds.

  bool World_Muster_Attack_Send(Tile target, const sWorldMoveSoldier& army, int wait);
  bool World_BackStreet_Muster_Send(Tile target, const Cards& cards, int wait);
  bool World_School_Muster_Send(Tile target, const sWorldMoveSoldier& army, int wait);
  bool World_Muster_Attack_Support_Send(MusterId muster, const sWorldMoveSoldier& army);
  bool World_Muster_Defense_Support_Send(MusterId muster, const sWorldMoveSoldier& army);
  static bool World_Muster_Attack_List_Send();
  static bool World_Muster_Defense_List_Send();
  static bool World_Muster_Support_Refuse_Send(int type, MusterId muster, UserId supporter);
  static bool World_Muster_Cancel_Send(MusterId muster);

  // Forts

  bool World_School_Occupy_Support_Send(Tile fort, const sWorldMoveSoldier& army);
  static bool World_School_Occupy_List_Send();
  static bool World_School_Occupy_Info_Send();
  static bool World_School_Return_Send(int fort, UserId stationed);

  // The map

  static bool World_Load_Object_Send(Tile first, Tile last);
  static bool Other_World_Load_Object_Send(ServerId server, Tile first, Tile last);
  static bool World_My_Object_List_Send();
  static bool World_Avata_RePosition_Send(Tile target);
  static bool World_Avata_RePosition_Random_Send();
  static bool World_Access_Notice_Send(eWorld_Move kind, int arrival);
  static bool World_Access_Notice_List_Send();

  // Bookmarks, search and reconnaissance

  static bool World_Bookmark_Info_Send();
  static bool World_Bookmark_Register_Send(int kind, int x, int y, const std::string& memo);
  static bool World_Bookmark_Delete_Send(int bookmark);
  /// `done` hears how the search ended, after its results are stored.
  static bool World_Search_Send(WorldSearchKind kind, int category, Tile first, Tile last, DoneCallback done = {});
  static bool World_Recon_Send(Tile school);
  static bool World_School_Recon_Send(Tile fort);
  static bool World_Recon_BackStreet_Send(Tile backStreet);

  std::vector<DataId> m_vecDefSoldierId;
  std::vector<int> m_vecDefSoldierCount;

 private:
  NNetworkWorld() = default;

  bool sendMarch(CommandId command, Request request, const sWorldMoveSoldier& army, void (*result)(Reply));
  void ReadyCardSoldier(CommandId command, const sWorldMoveSoldier& army);
  void ComputeCardSoldier(CommandId command, ResultCode code);
  void countAsSent(const std::vector<DataId>& soldiers, const std::vector<int>& counts, int sign);

  std::array<sSoldierInfo, static_cast<std::size_t>(kTierCount) * 3> m_SoldierInfo;
  /// The marches whose replies are still to come, by command number.
  std::map<int, sWorldMoveSoldier> m_mapReadySoldier;
};
