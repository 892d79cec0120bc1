#pragma once

#include "data/reply.h"
#include "net/requests/job_types.h"
#include "registry/school_npc.h"

/// The commands of the school's facilities: the staff's levels, the warehouse, part-time jobs and research.
/// Each send says whether its command was queued.
class NNetworkNpc {
 public:
  static bool Npc_list_Send();
  static bool Npc_lvup_start_Send(SchoolNpc npc, JobStart type);
  static bool Npc_lvup_complete_Send(SchoolNpc npc, JobFinish type);

  /// `safe` is 0 for gold, then red, blue and yellow stones.
  static bool Npc_warehouse_list_Send();
  static bool Npc_warehouse_lvup_start_Send(int safe);
  static bool Npc_warehouse_lvup_complete_Send(int safe, JobFinish type);

  static bool Npc_arbeit_list_Send();
  static bool Npc_arbeit_lvup_start_Send(int slot, int job);
  static bool Npc_arbeit_lvup_complite_Send(int slot, int job, JobFinish type);
  static bool Npc_arbeit_reward_Send(int slot, int job);
  static bool Npc_arbeit_equip_Send(int slot, int job);
  static bool Npc_arbeit_unequip_Send(int slot, int job);

  static bool Npc_research_list_Send();
  /// These two share a command number, so neither goes out while the other is pending.
  static bool Npc_research_start_Send(int research, JobStart type);
  static bool Npc_research_complete_Send(JobFinish type);

 private:
  static void Npc_list_Resurt(Reply reply);
  static void Npc_lvup_start_Resurt(Reply reply);
  static void Npc_lvup_complete_Resurt(Reply reply);
  static void Npc_warehouse_list_Resurt(Reply reply);
  static void Npc_warehouse_lvup_start_Resurt(Reply reply);
  static void Npc_warehouse_lvup_complete_Resurt(Reply reply);
  static void Npc_arbeit_list_Resurt(Reply reply);
  static void Npc_arbeit_lvup_start_Resurt(Reply reply);
  static void Npc_arbeit_lvup_complite_Resurt(Reply reply);
  static void Npc_arbeit_reward_Resurt(Reply reply);
  static void Npc_arbeit_equip_Resurt(Reply reply);
  static void Npc_arbeit_unequip_Resurt(Reply reply);
  static void Npc_research_list_Resurt(Reply reply);
  static void Npc_research_start_Resurt(Reply reply);
  static void Npc_research_complete_Resurt(Reply reply, JobFinish type);
};
