/*
 * Turns JSON commands into events, and either runs them at once or stores them as actions under an
 * id. Every path goes through SetEvent, which finds the kind by name, creates the event and has it
 * read its arguments. A command that runs at once gets a fresh event that is destroyed right
 * after, whereas stored events live in the manager until their action is replaced or cleared.
 */
#include "battle/flow/events/game_action_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/flow/events/event_args.h"
#include "battle/flow/events/event_registry.h"
#include "data/json_file.h"
#include "engine/core/log.h"

namespace {

constexpr std::string_view kActionFile = "jsondata/GameAction.json";

bool run(GameMode* mode, Reply command) {
  const auto event = GameActionManager::SetEvent(command);
  if (event) event->Run(mode);
  return event != nullptr;
}

/// The name as a one-line command writes it: all before the first comma but brackets and quotes, spaces included.
std::string writtenName(std::string_view text) {
  // "['moveAll', true, 300]" gives "moveAll". Without a comma the whole text is used, so
  // "['BattleStart']" gives "BattleStart". A space before the name stays, and the registry then
  // does not know it.
  std::string name{text.substr(0, text.find(','))};
  std::erase_if(name, [](char letter) { return letter == '[' || letter == ']' || letter == '\''; });
  return name;
}

}  // namespace

GameActionManager* GameActionManager::getInstancePtr() {
  static auto* const actions = new GameActionManager;
  return actions;
}

// Events

std::unique_ptr<GameEvent> GameActionManager::SetEvent(Reply command) {
  auto name = command[0].as<std::string>();
  const auto kind = eventRegistry().find(name);
  if (kind == eventRegistry().end()) return nullptr;
  std::unique_ptr<GameEvent> event = kind->second();
  event->name = std::move(name);
  EventArgs args{command};
  event->SetData(args);
  // Checked only after SetData has read everything, so one argument of the wrong type discards the
  // whole event.
  return args.ok() ? std::move(event) : nullptr;
}

void GameActionManager::ActionInsert(std::vector<std::unique_ptr<GameEvent>>& events, Reply command) {
  if (auto event = SetEvent(command)) events.push_back(std::move(event));
}

void GameActionManager::GuideRunGameAction(GameMode* mode, Reply commands) {
  // Text in first place is a command's name, so this is a single command; in a list, the first
  // element is itself an array.
  if (commands[0].isString()) {
    run(mode, commands);
    return;
  }
  for (const Reply command : commands) run(mode, command);
}

bool GameActionManager::RunGameAction(GameMode* mode, std::string_view text) {
  if (text.empty()) return false;
  std::string source{text};
  // Every single quote is replaced, so an argument cannot contain an apostrophe.
  std::ranges::replace(source, '\'', '"');
  const auto command = parseJson(source);
  if (!command) {
    engine::log::warning("Failed to parse {}", text);
    return false;
  }
  return eventRegistry().contains(writtenName(text)) && run(mode, *command);
}

// Stored actions

bool GameActionManager::LoadData() {
  // Clearing first means that a failed load leaves no actions at all, not the old ones.
  Clear();
  return InitGameAction();
}

bool GameActionManager::InitGameAction() {
  Json::Value file;
  if (!NJsonParse(file, kActionFile)) return false;
  for (const Reply action : Reply{file}) CreateGameAction(action);
  return true;
}

bool GameActionManager::CreateGameAction(Reply action) {
  const auto actionId = action[0].get<uint32_t>();
  if (!actionId || action.size() < 2) return false;
  std::vector<std::unique_ptr<GameEvent>> events;
  // A command that makes no event is skipped and the later ones move up: if the second of three is
  // unknown, the third is stored at index 1. The action is stored even if no event remains.
  for (int index = 1; index < action.size(); ++index) ActionInsert(events, action[index]);
  storeAction(*actionId, std::move(events));
  return true;
}

void GameActionManager::storeAction(uint32_t actionId, std::vector<std::unique_ptr<GameEvent>> events) {
  actions_[actionId] = std::move(events);
}

GameEvent* GameActionManager::FindGameAction(uint32_t actionId, int index) const {
  const auto found = actions_.find(actionId);
  // Callers can count up from 0 until they get null.
  if (found == actions_.end() || index < 0 || index >= std::ssize(found->second)) return nullptr;
  // The manager keeps ownership, so the pointer is valid only until this action is replaced or the
  // actions are cleared.
  return found->second[index].get();
}
