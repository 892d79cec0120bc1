/*
 * Keeps handlers by name, commands apart from timed events, and throws when a name is entered
 * twice.
 */
#include "server/frame/rule_book.h"

#include <stdexcept>

namespace server {

void RuleBook::command(CommandId id, UserHandler handler, Access access) {
  // Just one of the two handlers is filled: `Realm::dispatch` tests `forUser` to choose which to
  // call.
  addCommand(id.name, {access, std::move(handler), {}});
}

void RuleBook::openCommand(CommandId id, OpenHandler handler, Access access) {
  addCommand(id.name, {access, {}, std::move(handler)});
}

const RuleBook::Command* RuleBook::findCommand(std::string_view name) const {
  const auto found = commands_.find(name);
  return found == commands_.end() ? nullptr : &found->second;
}

void RuleBook::addCommand(std::string_view name, Command command) {
  // `emplace` leaves an existing entry as it was, so the first handler stays when this throws.
  if (!commands_.emplace(name, std::move(command)).second) {
    throw std::logic_error{"Two handlers for the command " + std::string{name}};
  }
}

void RuleBook::addTimer(std::string_view name, TimerHandler handler) {
  if (!timers_.emplace(name, std::move(handler)).second) {
    throw std::logic_error{"Two handlers for the event " + std::string{name}};
  }
}

}  // namespace server
