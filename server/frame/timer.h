#pragma once

#include <json/value.h>

#include <string>

#include "server/frame/game_time.h"
#include "server/store/record.h"

namespace server {

/// A scheduled event as it is stored. Rules use `Game::schedule`.
struct Timer {
  int id = 0;
  Time due = 0;
  std::string name;
  Json::Value event;

  SERVER_TABLE("timers", id);
  SERVER_FIELDS(due, name, event);
  SERVER_INDEXES("due, id");
};

}  // namespace server
