/*
 * Works out the badge of each member of the lobby staff from the jobs under way and, where those
 * do not settle it, from whether something new could be started. `check` picks the method for the
 * staff member, and the methods read the job lists, the player's items and the levels kept by
 * `LobbyNpcManager` without changing them. The caller passes in the badge it got last time, which
 * three of the methods use to skip a search.
 */
#include <algorithm>

#include "data/records/school.h"
#include "net/connection/net_user_info.h"
#include "player/cards/game_inventory.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/items/jewel_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "world/map/model/arrive_list_mgr.h"

namespace {

using enum FacilityBadge;

const GlobalGameEventMgr& jobs() {
  return *GlobalGameEventMgr::getInstancePtr();
}

const ItemManager& items() {
  return *ItemManager::getInstancePtr();
}

FacilityBadge availableIf(bool available) {
  return available ? Available : Idle;
}

// A running job counts as Finished as soon as `IsFreeTime` holds, before its state changes. States
// other than Running and Finished give Idle.
FacilityBadge badgeOf(const FacilityEvent& job) {
  if (job.state == JobState::Running) return job.IsFreeTime() ? Finished : Running;
  return job.state == JobState::Finished ? Finished : Idle;
}

/// The badge of the job that is furthest along.
template <class Job>
FacilityBadge badgeOf(const JobListOf<Job>& list) {
  FacilityBadge badge = Idle;
  // Compares the enum values themselves, so the order in which `FacilityBadge` declares them
  // decides which job wins. An empty list stays Idle.
  for (const Job* job : list) badge = std::max(badge, badgeOf(*job));
  return badge;
}

// The limit applies to the cards of all members together, not to the number of players.
bool hasRoom(const WorldMusterEvent& muster) {
  std::size_t cards = 0;
  for (const MusterPlayerEvent* member : muster.members) cards += member->cards.size();
  return cards < WorldMusterEvent::kMaxCards;
}

}  // namespace

FacilityBadge LobbyNpcManager::check(SchoolNpc npc, FacilityBadge last) const {
  switch (npc) {
    case SchoolNpc::President: return Zel_President_Check(last);
    case SchoolNpc::Infirmary: return Infirmary_Teacher_Check();
    case SchoolNpc::Warehouse: return Warehouse_Bellturi_Check();
    case SchoolNpc::Security: return Security_Rokk_Check();
    case SchoolNpc::Training: return Trainning_Merin_Check();
    case SchoolNpc::Practice: return Trainning_Tamburond_Check();
    case SchoolNpc::Arbeit: return Arbeit_Manager_Check();
    case SchoolNpc::Station: return Station_Pellodrasin_Check();
    case SchoolNpc::Jewel: return Juewl_Sorenna_Check(last);
    case SchoolNpc::Food: return Food_Tuvelin_Check(last);
    case SchoolNpc::Recruit: return Soldier_Quellarinast_Check();
  }
  // Reached only for a number that is none of the staff above.
  return Idle;
}

FacilityBadge LobbyNpcManager::Zel_President_Check(FacilityBadge last) const {
  if (!jobs().research.empty()) return badgeOf(jobs().research);
  // A badge that was Available stays so without searching the research table again, until a
  // research job appears and the line above takes over.
  return availableIf(last == Available || FindLevelUpResearch());
}

FacilityBadge LobbyNpcManager::Infirmary_Teacher_Check() const {
  const RecoverEvent* cure = jobs().recover.first();
  // A recovery job in the Idle state is treated like no job, so the list of injured cards decides.
  if (cure && cure->state != JobState::Idle) return badgeOf(*cure);
  return availableIf(!items().inventory().GetItemInjuryList().empty());
}

FacilityBadge LobbyNpcManager::Warehouse_Bellturi_Check() const {
  const FacilityBadge work = badgeOf(jobs().warehouse);
  // A store can be raised when no work is going on in it and its level is below that of the
  // warehouse keeper.
  const bool canRaise = std::ranges::any_of(warehouse_, [this](const sWarehouseInfo& store) {
    return store.state == JobState::Idle && store.level < npcLevel(SchoolNpc::Warehouse);
  });
  // Available covers Running but not Finished: with one store being worked on and another that can
  // be raised, the badge is Available.
  return canRaise && work != Finished ? Available : work;
}

FacilityBadge LobbyNpcManager::Security_Rokk_Check() const {
  return NArriveListMgr::getInstancePtr()->size() > 0 ? Running : Idle;
}

FacilityBadge LobbyNpcManager::Trainning_Merin_Check() const {
  if (const FacilityBadge work = badgeOf(jobs().training); work != Idle) return work;
  // Reached when no slot has a badge of its own. Without any slot the badge is Idle, whatever the
  // cards allow.
  return availableIf(!jobs().training.empty() && items().inventory().isCheckCharGrade());
}

FacilityBadge LobbyNpcManager::Trainning_Tamburond_Check() const {
  if (const FacilityBadge work = badgeOf(jobs().practice); work != Idle) return work;
  // The same rule as for training, but judged by the grade of the item cards.
  return availableIf(!jobs().practice.empty() && items().inventory().isCheckItemGrade());
}

FacilityBadge LobbyNpcManager::Arbeit_Manager_Check() const {
  // With no slot at all the loop does not run, and the badge is Available.
  bool canStart = jobs().arbeits.empty();
  bool working = false;
  for (const ArbeitEvent* slot : jobs().arbeits) {
    // Finished beats everything, so it returns at once, while a possible start is only noted until
    // all slots have been seen.
    if (slot->state == JobState::Finished || slot->state == JobState::Upgraded) return Finished;
    if (slot->state == JobState::Upgrading && slot->IsFreeTime()) return Finished;
    // Only an idle slot is looked up, since only there can work begin. A job without a row cannot
    // be started.
    const DataArbeit* row = slot->state == JobState::Idle ? getDataArbeit(slot->jobId) : nullptr;
    if (row && row->arbeitValue4 <= npcLevel(SchoolNpc::Arbeit)) canStart = true;
    if (slot->state == JobState::Running) working = true;
  }
  if (canStart) return Available;
  return working ? Running : Idle;
}

FacilityBadge LobbyNpcManager::Station_Pellodrasin_Check() const {
  FacilityBadge badge = Idle;
  for (const auto* musters : {&jobs().attackMusters, &jobs().defenceMusters}) {
    for (const WorldMusterEvent* muster : *musters) {
      if (muster->members.find(&MusterPlayerEvent::userId, userInfo().userId)) {
        // No return here: a later muster that the player has not joined and that has room still
        // turns the badge to Available.
        badge = Running;
      } else if (hasRoom(*muster)) {
        return Available;
      }
    }
  }
  return badge;
}

FacilityBadge LobbyNpcManager::Juewl_Sorenna_Check(FacilityBadge last) const {
  if (!jobs().jewelCombine.empty()) return badgeOf(jobs().jewelCombine);
  // As with research, Available is kept without a new search while there is no combining job.
  return availableIf(last == Available || items().jewels().FindUseCombine());
}

FacilityBadge LobbyNpcManager::Food_Tuvelin_Check(FacilityBadge last) const {
  // Any entry in the list settles the badge, even an idle one; the search for a dish to cook needs
  // an empty list.
  if (!jobs().foodCook.empty()) return badgeOf(jobs().foodCook);
  return availableIf(last == Available || items().consumeBag().FindFoodCook());
}

FacilityBadge LobbyNpcManager::Soldier_Quellarinast_Check() const {
  const GuildSoldierRecuitEvent* job = jobs().soldierRecruit.first();
  // Recruiting has no further condition here, so having no job is enough for Available.
  if (!job) return Available;
  return job->IsComplete() ? Finished : Running;
}
