/*
 * Rebuilds an emblem under a node: a part's position in the list picks the layer's table of
 * choices, and its value picks the picture.
 */
#include "lobby/popups/guild_emblem.h"

#include "data/normal_data_mgr.h"
#include "data/records/guild.h"
#include "ui/framework/base/game_ui.h"

void showGuildEmblem(engine::Node* holder, std::span<const int> parts) {
  if (!holder) return;
  holder->removeAllChildren();
  for (int layer = 0; const int part : parts) {
    const auto choices = gameTables().guildMarkParts(layer++);
    if (part >= 0 && part < std::ssize(choices))
      CGameUI::setAddNodeSpriteFrame(choices[part]->iconImage, holder, false);
  }
}
