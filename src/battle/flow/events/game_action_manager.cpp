#include "battle/flow/events/game_action_manager.h"

#include <utility>

GameActionManager* GameActionManager::getInstancePtr() {
  static auto* const actions = new GameActionManager;
  return actions;
}

void GameActionManager::storeAction(uint32_t actionId, std::vector<std::unique_ptr<GameEvent>> events) {
  actions_[actionId] = std::move(events);
}

GameEvent* GameActionManager::FindGameAction(uint32_t actionId, int index) const {
  const auto found = actions_.find(actionId);
  if (found == actions_.end() || index < 0 || index >= std::ssize(found->second)) return nullptr;
  return found->second[index].get();
}
