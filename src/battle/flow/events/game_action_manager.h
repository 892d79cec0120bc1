#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/flow/events/game_event.h"
#include "data/reply.h"

/// Builds events from their JSON form, ["name", arguments...], and holds the stored actions: the lists of events that
/// skills, items, buffs and skill objects name by id. docs/events.md lists the commands.
class GameActionManager {
 public:
  static GameActionManager* getInstancePtr();

  // Events. The mode may be null.

  /// Null, and silent, for what is no array, has an unknown name, or has an argument that does not convert.
  [[nodiscard]] static std::unique_ptr<GameEvent> SetEvent(Reply command);
  /// Appends the event, if the command makes one.
  static void ActionInsert(std::vector<std::unique_ptr<GameEvent>>& events, Reply command);
  /// Runs one command, or a list of them, at once.
  static void GuideRunGameAction(GameMode* mode, Reply commands);
  /// Runs a command written with single quotes, as in ['moveAll', true, 300, 200]. False when nothing ran.
  static bool RunGameAction(GameMode* mode, std::string_view text);

  // Stored actions

  /// Reads "jsondata/GameAction.json" in place of what was read before. False when it is missing or malformed.
  bool LoadData();
  /// Stores [id, command...]. False when it has no id or no command.
  bool CreateGameAction(Reply action);
  /// Takes the place of an earlier action of that id.
  void storeAction(uint32_t actionId, std::vector<std::unique_ptr<GameEvent>> events);
  void Clear() { actions_.clear(); }

  /// Null past the action's last event, and for an id that is not stored.
  [[nodiscard]] GameEvent* FindGameAction(uint32_t actionId, int index) const;

 private:
  bool InitGameAction();

  std::map<uint32_t, std::vector<std::unique_ptr<GameEvent>>> actions_;
};
