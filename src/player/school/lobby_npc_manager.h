#pragma once

#include <array>
#include <map>
#include <vector>

#include "data/reply.h"
#include "player/jobs/job_state.h"
#include "registry/school_npc.h"

struct DataArbeit;
struct DataNpcLevelUpList;
struct DataResearch;

/// What a facility shows over its member of staff.
enum class FacilityBadge { Idle = 0, Available = 1, Running = 2, Finished = 3 };

struct sLobbyNpcInfo {
  SchoolNpc npc{};
  int level = 0;            ///< 0 until the player has met them.
  bool levelledUp = false;  ///< Stays set until the information screen has celebrated it.
  JobState state = JobState::Idle;
  int totalSeconds = 0;
  int remainingSeconds = 0;
};

/// One of the warehouse's protected stores.
struct sWarehouseInfo {
  int slot = 0;
  int level = 0;
  JobState state = JobState::Idle;
  int totalSeconds = 0;
  int remainingSeconds = 0;
};

struct sResearchInfo {
  int id = 0;
  int level = 0;
  const DataResearch* data = nullptr;  ///< The row of that level; may be null.
};

/// The school's staff, warehouse and research, and the badge of each facility.
class LobbyNpcManager {
 public:
  static LobbyNpcManager* getInstancePtr();

  /// Numbers the staff's records. What they hold stays.
  void Init();
  /// Forgets the account.
  void Clear() { *this = LobbyNpcManager{}; }

  // Staff. A row is [npc, level, state, total seconds, seconds left]; one of an unknown NPC is skipped.

  bool LoadNpc(Reply row);
  /// Also marks and announces a new level. With `completing` the level-up job is updated, otherwise it is started.
  bool settingNpcState(Reply row, bool completing);
  /// Null for a number that is no member of staff.
  [[nodiscard]] sLobbyNpcInfo* npcInfo(SchoolNpc npc);
  [[nodiscard]] int npcLevel(SchoolNpc npc) const;
  /// The step that they can take now, or null.
  [[nodiscard]] const DataNpcLevelUpList* NextLevelUpList(SchoolNpc npc) const;

  // The warehouse. A row is [slot, level, state, total seconds, seconds left].

  bool LoadWarehouse(Reply row);
  void CompareWarehouse(const sWarehouseInfo& info);
  /// Whether the level has changed. A slot that was never loaded is skipped.
  bool updateWarehouse(Reply row, bool completing);
  [[nodiscard]] const std::vector<sWarehouseInfo>& warehouse() const { return warehouse_; }

  // Part-time jobs; see GlobalGameEventMgr for the rows.

  bool LoadArbeit(Reply row);
  bool updateArbeit(Reply row);
  bool RemoveArbeit(Reply slot);
  /// Keeps [kind, amount] of the slot's last pay, if the slot has a job.
  static void setArbeitRewardInfo(int slot, Reply reward);
  /// A job's first row, or that of a level; null when there is none.
  [[nodiscard]] static const DataArbeit* getDataArbeit(int jobId);
  [[nodiscard]] static const DataArbeit* getDataArbeit(int jobId, int level);

  // Research

  void clearResearch() { research_.clear(); }
  /// Stores [research, level].
  bool LoadResearch(Reply row);
  void CompareResearch(sResearchInfo info);
  [[nodiscard]] const std::map<int, sResearchInfo>& research() const { return research_; }
  /// Null, 0 and false when the player has no record of it.
  [[nodiscard]] const sResearchInfo* GetResearchInfo(int id) const;
  [[nodiscard]] int GetResearchInfoLevel(int id) const;
  [[nodiscard]] bool isCheckResearchInfoOpen(int id, int level) const;
  [[nodiscard]] static const DataResearch* GetNpcResearch(int id, int level);
  /// -1 for a research without rows.
  [[nodiscard]] static int GetNpcResearchMaxLevel(int id);
  /// Whether the player has the research that this one needs.
  [[nodiscard]] bool IsResearchUsed(const DataResearch& row) const;
  /// The first research that is open to the player, whatever it costs; or null.
  [[nodiscard]] const DataResearch* FindLevelUpResearch() const;

  // Badges. `last` is what the NPC shows now: the checks that take it spare their search while it is `Available`.

  [[nodiscard]] FacilityBadge check(SchoolNpc npc, FacilityBadge last = FacilityBadge::Idle) const;
  [[nodiscard]] FacilityBadge Zel_President_Check(FacilityBadge last = FacilityBadge::Idle) const;
  [[nodiscard]] FacilityBadge Infirmary_Teacher_Check() const;
  [[nodiscard]] FacilityBadge Warehouse_Bellturi_Check() const;
  [[nodiscard]] FacilityBadge Security_Rokk_Check() const;
  [[nodiscard]] FacilityBadge Trainning_Merin_Check() const;
  [[nodiscard]] FacilityBadge Trainning_Tamburond_Check() const;
  [[nodiscard]] FacilityBadge Arbeit_Manager_Check() const;
  [[nodiscard]] FacilityBadge Station_Pellodrasin_Check() const;
  [[nodiscard]] FacilityBadge Juewl_Sorenna_Check(FacilityBadge last = FacilityBadge::Idle) const;
  [[nodiscard]] FacilityBadge Food_Tuvelin_Check(FacilityBadge last = FacilityBadge::Idle) const;
  [[nodiscard]] FacilityBadge Soldier_Quellarinast_Check() const;

 private:
  LobbyNpcManager() { Init(); }

  std::array<sLobbyNpcInfo, kSchoolNpcCount> npcs_;
  std::vector<sWarehouseInfo> warehouse_;
  std::map<int, sResearchInfo> research_;
};
