/*
 * Maps the situation of a speed-up to a title key, to the kinds of consumable on offer and to the
 * network command that ends the job. The popup asks for the first two while it fills itself, and
 * calls `send` when the player finishes the job. Nothing is kept between calls; the one piece of
 * outside state read here is the list of running level-ups.
 */
#include "shop/speedup/accel_completion.h"

#include <array>
#include <charconv>

#include "net/requests/items/network_item.h"
#include "net/requests/school/network_npc.h"
#include "net/requests/school/network_soldier.h"
#include "player/jobs/facility_jobs.h"
#include "player/jobs/global_game_event_mgr.h"

namespace {

// Indexed by the numeric value of AccelSituation, so the order has to follow the enum; a situation
// added in the middle would shift the titles after it.
constexpr std::array<std::string_view, 9> cszSituation{
    "STRING_SITUATION_CHAR_TARINING", "STRING_SITUATION_ITEM_TARINING", "STRING_SITUATION_NPC_LEVEL_UP",
    "STRING_SITUATION_CURE",          "STRING_SITUATION_RESEARCH",      "STRING_SITUATION_INVENTORY",
    "STRING_SITUATION_JEWEL",         "STRING_SITUATION_FOOD",          "STRING_SITUATION_SOLDIER"};

// Parses leading digits: "3" gives 3. Empty or non-numeric text leaves the initial 0, which then
// goes out as slot 0.
int slotOf(std::string_view text) {
  int slot = 0;
  std::from_chars(text.data(), text.data() + text.size(), slot);
  return slot;
}

bool inTable(AccelSituation situation) {
  return toInt(situation) >= 0 && toInt(situation) < static_cast<int>(cszSituation.size());
}

}  // namespace

std::string_view AccelCompletion::titleKey(AccelSituation situation) {
  // None is answered before the table is consulted, so its title does not depend on its numeric
  // value.
  if (situation == AccelSituation::None) return "STRING_SITUATION_INVENTORY";
  return inTable(situation) ? cszSituation[toInt(situation)] : std::string_view{};
}

std::vector<ConsumeType> AccelCompletion::listed(AccelSituation situation, ConsumeType plain) {
  switch (situation) {
    case AccelSituation::None: return {plain};
    case AccelSituation::Recovery: return {ConsumeType::AllTimeAccel, ConsumeType::CureTimeAccel};
    case AccelSituation::Research: return {ConsumeType::AllTimeAccel, ConsumeType::ResearchTimeAccel};
    default: return {ConsumeType::AllTimeAccel};
  }
}

bool AccelCompletion::send(AccelSituation situation, std::string_view jobText, const GlobalEvent* job, JobFinish mode) {
  GlobalGameEventMgr& jobs = *GlobalGameEventMgr::getInstancePtr();
  switch (situation) {
    case AccelSituation::Training: return NNetworkItem::CharCard_Train_Complete_Send(slotOf(jobText), mode);
    case AccelSituation::Practice: return NNetworkItem::ItemCard_Practice_Complete_Send(slotOf(jobText), mode);
    case AccelSituation::NpcLevelUp: {
      // Neither `jobText` nor `job` is used here: the first running level-up names the NPC, and
      // with none running the result is false.
      const NpcUpEvent* levelUp = jobs.npcLevelUps.first();
      return levelUp && NNetworkNpc::Npc_lvup_complete_Send(levelUp->npc, mode);
    }
    case AccelSituation::Recovery: return NNetworkItem::CharCard_Recover_Complete_Send(mode);
    case AccelSituation::Research: return NNetworkNpc::Npc_research_complete_Send(mode);
    case AccelSituation::Warehouse: {
      // The box whose button opened the popup, not whichever the list holds first.
      const auto* box = dynamic_cast<const InventoryEvent*>(job);
      return box && NNetworkNpc::Npc_warehouse_lvup_complete_Send(box->slot, mode);
    }
    case AccelSituation::Jewel: return NNetworkItem::Jewel_Combine_Complete_Send(mode);
    case AccelSituation::Food: return NNetworkItem::Food_Cook_Complete_Send(mode);
    case AccelSituation::Recruitment: return NNetworkSoldier::Soldier_Recruit_Complete_Send(mode);
    default: return false;
  }
}
