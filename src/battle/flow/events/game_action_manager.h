#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/flow/events/game_event.h"

/// Holds the stored actions: the lists of events that skills, items, buffs and skill objects name by id.
class GameActionManager {
 public:
  static GameActionManager* getInstancePtr();

  /// Takes the place of an earlier action of that id.
  void storeAction(uint32_t actionId, std::vector<std::unique_ptr<GameEvent>> events);
  void Clear() { actions_.clear(); }

  /// Null past the action's last event, and for an id that is not stored.
  [[nodiscard]] GameEvent* FindGameAction(uint32_t actionId, int index) const;

 private:
  std::map<uint32_t, std::vector<std::unique_ptr<GameEvent>>> actions_;
};
