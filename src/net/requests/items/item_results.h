#pragma once

#include <initializer_list>

#include "events/layer_event_mgr.h"
#include "net/requests/items/network_item.h"
#include "net/requests/request.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/quests/achieve_quest_mgr.h"

/// What the source files of `NNetworkItem` share.
namespace item_results {

using enum eCashType;

inline ItemManager& possessions() {
  return *ItemManager::getInstancePtr();
}

inline GlobalGameEventMgr& jobs() {
  return *GlobalGameEventMgr::getInstancePtr();
}

inline NAchieveQuestMgr& quests() {
  return *NAchieveQuestMgr::getInstancePtr();
}

/// Leaves out those that are waiting already.
inline void raiseEventsOnce(std::initializer_list<EventId> events) {
  for (const EventId event : events) LayerEventMgr::RunLayerEventUnit(event);
}

/// Stores the ability, and has the HUD show it.
inline void showAbility(Reply ability) {
  storeAbility(ability);
  raiseEvents({EventId::PlayerStatsChanged});
}

/// Tells the enchant screen that no presentation comes, so that it lifts the lock that it took for the answer. A
/// screen closed meanwhile has lifted it already, and the lock may since be another's.
inline void abandonEnchantment() {
  LayerEventMgr::DirectEvent(EventId::EnchantRefused);
}

/// Keeps what became of each material for the enchant screen, and starts its presentation.
inline void presentEnchantment(Reply used, Reply returned, bool (ItemManager::*addMaterial)(Reply)) {
  possessions().m_ReinforceList.clear();
  for (const Reply material : used) (possessions().*addMaterial)(material);
  possessions().AddReinforceReturn(returned);
  raiseEvents({EventId::EnchantCompleted});
  raiseEventsOnce({EventId::CurrenciesChanged});
}

}  // namespace item_results
