/*
 * Fills the texts of a name tag and sets the guild emblem to their left. `SetGuildMark` measures
 * the name and the guild name, so both must be set before it, and a later change of either needs
 * another call to move the emblem.
 */
#include "world/map/labels/game_avata_name_bar_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/normal_data_mgr.h"
#include "data/records/guild.h"
#include "engine/render/sprite.h"
#include "engine/widgets/text.h"
#include "world/map/model/own_guild.h"

namespace {

constexpr std::size_t kMaxGuildNameBytes = 125;
constexpr float kEmblemGap = 5;

/// At most that many bytes, and no half character.
std::string_view cutText(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  // In UTF-8 the bytes after a character's first have 10 as their top bits. The cut moves back
  // while the first byte left out is such a byte: in a text of three-byte characters, a limit of
  // 125 goes back to 123, which is 41 whole characters.
  const auto continuesCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
  while (bytes > 0 && continuesCharacter(text[bytes])) --bytes;
  return text.substr(0, bytes);
}

float widthOf(const engine::Node* node) {
  return node ? node->contentSize().width : 0;
}

}  // namespace

bool GameAvataNameBarUI::init() {
  addCSS("ui/WorldMap/user_name_tag.csb");
  SetGuildNameBar({});
  return true;
}

void GameAvataNameBarUI::SetNameBar(std::string_view name) {
  setText("name", name);
}

void GameAvataNameBarUI::SetGuildNameBar(std::string_view guildName) {
  setText("name_guild", guildName.empty() ? "" : fmt::format("[{}]", cutText(guildName, kMaxGuildNameBytes)));
}

void GameAvataNameBarUI::SetLevel(int level) {
  setText("num", fmt::format("Lv.{}", level));
}

void GameAvataNameBarUI::SetGuildMark(bool shown) {
  engine::Node* holder = get("node_guild_icon");
  if (!holder) return;
  // Cleared before the tests below, so that hiding removes the old emblem and repeated calls do
  // not pile up layers.
  holder->removeAllChildren();
  const auto emblem = own_guild::emblem();
  if (!shown || !emblem) return;

  float emblemWidth = 0;
  for (int layer = 0; const int choice : *emblem) {
    // The layer number moves on before a choice out of range is skipped, so later choices keep
    // their own layers.
    const auto parts = gameTables().guildMarkParts(layer++);
    if (choice < 0 || choice >= std::ssize(parts)) continue;
    const auto* sprite = setAddNodeSpriteFrame(parts[static_cast<std::size_t>(choice)]->iconImage, holder, false);
    emblemWidth = std::max(emblemWidth, widthOf(sprite));
  }
  const float textWidth = std::max(widthOf(get("name")), widthOf(get("name_guild")));
  // Texts 100 wide and an emblem 40 wide at scale 0.5 give -(100 + 20) / 2 - 5 = -65.
  holder->setPositionX(-(textWidth + emblemWidth * holder->scaleX()) / 2 - kEmblemGap);
}
