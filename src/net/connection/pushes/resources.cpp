/*
 * Applies changes to the player's currencies by reading the balance, adding the change and storing
 * the sum, with one event per currency.
 */
#include "net/connection/pushes/resources.h"

#include "events/layer_event_mgr.h"
#include "player/item_manager.h"

void changeCash(eCashType currency, int64_t change) {
  auto& items = *ItemManager::getInstancePtr();
  items.SetCash(currency, items.GetCash(currency) + change);
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
}

void changeResources(Reply amounts, int sign) {
  if (amounts.empty()) return;
  for (size_t index = 0; index < kWorldResources.size(); ++index) {
    // With sign -1, an amount of 50 becomes -50.
    changeCash(kWorldResources[index], int64_t{sign} * amounts[index].as<int>());
  }
}
