#pragma once

#include <fmt/format.h>

#include "mail/model/game_post_manager.h"
#include "support/json.h"
#include "ui/framework/lists/game_table_view_ui.h"

// What the benchmarks of a full chat window share.

/// A hundred entries of five lines each on the all-players tab, from players who take turns.
inline void fillTheAllPlayersTab() {
  GamePostManager& mail = *GamePostManager::getInstancePtr();
  for (int entry = 0; entry < 100; ++entry) {
    for (int line = 0; line < 5; ++line) {
      mail.LoadChat(json(fmt::format(
          R"([{}, 0, 0, "Player {}", 10101, 0, "Line {} of a talk about the rally at the gate", "", "12:00"])",
          1000 + entry, entry, line)));
    }
  }
}

/// Drags a chat list 37 points a step from its top to its bottom, then starts again at the top.
class ChatDrag {
 public:
  explicit ChatDrag(GameTableViewUI& list) : list_{list}, top_{list.tableView()->minOffset().y} {}

  void step() {
    y_ -= 37;
    if (y_ < top_) y_ = 0;
    list_.SetOffset({0, y_});
  }

 private:
  GameTableViewUI& list_;
  float top_;
  float y_ = 0;
};
