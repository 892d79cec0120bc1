#pragma once

#include <concepts>
#include <functional>
#include <string_view>

#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"
#include "ui/framework/lists/game_table_view_ui.h"

/// The base of the guild's list rows: members, join requests, applications, boxes, skills and help requests.
///
/// A row keeps the id of what it shows, never a pointer into the guild's lists, which replies rebuild and deports and
/// local deletes free. Its buttons look the record up again by that id, and do nothing once it is gone. Every fill
/// sets each part that differs between rows, since the tables use rows again.
class GuildRow : public CGameUI {
 public:
  /// A table in the placeholder of a guild screen, above the rest of it, whose rows are all `Row`s of `Row::kSize`.
  template <std::derived_from<GuildRow> Row>
  static GameTableViewUI* makeTable(CGameUI& screen, std::string_view placeholder,
                                    std::function<void(Row& row, int index)> fill) {
    GameTableViewUI* table = GameTableViewUI::createIn(screen, placeholder);
    table->setCells<Row>(Row::kSize, std::move(fill));
    return table;
  }

 protected:
  /// "Lv.12".
  engine::Text* setLevel(std::string_view name, int level, engine::Node* parent = nullptr);
  /// A character's portrait, in place of what the holder showed. A character without a row leaves it empty.
  void setCharacter(std::string_view holder, DataId character, engine::Node* parent = nullptr);
  /// The four parts that every row about a player has: portrait, level, nickname and ability.
  void setPlayer(DataId character, int level, std::string_view nickname, int64_t ability,
                 std::string_view portraitHolder, engine::Node* parent = nullptr);
};
