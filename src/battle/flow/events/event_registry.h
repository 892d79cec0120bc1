#pragma once

#include <map>
#include <memory>
#include <string_view>

class GameEvent;

using EventFactory = std::unique_ptr<GameEvent> (*)();

/// Every command, by the name that scripts write: exactly so, with its case and its odd spellings.
[[nodiscard]] const std::map<std::string_view, EventFactory>& eventRegistry();
