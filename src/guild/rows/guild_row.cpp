/*
 * Shared fill helpers for the guild's rows; setPlayer builds on the other two, and parent is
 * handed on to each lookup.
 */
#include "guild/rows/guild_row.h"

#include <fmt/format.h>

engine::Text* GuildRow::setLevel(std::string_view name, int level, engine::Node* parent) {
  return setText(name, fmt::format("Lv.{}", level), parent);
}

void GuildRow::setCharacter(std::string_view holder, DataId character, engine::Node* parent) {
  engine::Node* node = get(holder, parent);
  // Emptied first, because a reused row may still hold another player's portrait.
  setAddNodeSpriteFrame("", node);
  setRepresent(node, character, false);
}

void GuildRow::setPlayer(DataId character, int level, std::string_view nickname, int64_t ability,
                         std::string_view portraitHolder, engine::Node* parent) {
  setCharacter(portraitHolder, character, parent);
  setLevel("num_player_level", level, parent);
  setText("text_player_name", nickname, parent);
  setTextMoney("num_player_ability", ability, parent);
}
