/*
 * Draws a guild emblem from stacked parts and lets a player step through or randomize the choices
 * for each part. Each part holds an index into its own guildMarkParts list.
 */
#include "guild/widgets/guild_emblem.h"

#include "data/normal_data_mgr.h"
#include "data/records/guild.h"
#include "engine/core/random.h"
#include "ui/framework/base/game_ui.h"

namespace {

[[nodiscard]] int partCount(int part) {
  return static_cast<int>(gameTables().guildMarkParts(part).size());
}

}  // namespace

void showGuildEmblem(engine::Node* holder, std::span<const int> parts) {
  if (!holder) return;
  holder->removeAllChildren();
  // The layer advances even when a part is skipped: for 2, -1, 0 the last index is still looked up
  // in layer 2.
  for (int layer = 0; const int part : parts) {
    const auto choices = gameTables().guildMarkParts(layer++);
    if (part >= 0 && part < std::ssize(choices))
      CGameUI::setAddNodeSpriteFrame(choices[static_cast<std::size_t>(part)]->iconImage, holder, false);
  }
}

void GuildEmblemChoice::previous(int part) {
  const int count = partCount(part);
  int& index = parts.at(static_cast<std::size_t>(part));
  // With four choices 0 wraps to 3; with none it stays 0.
  index = index <= 0 ? std::max(count - 1, 0) : index - 1;
}

void GuildEmblemChoice::next(int part) {
  const int count = partCount(part);
  int& index = parts.at(static_cast<std::size_t>(part));
  // With four choices 3 wraps to 0.
  index = index + 1 >= count ? 0 : index + 1;
}

void GuildEmblemChoice::randomize(engine::Random& random) {
  for (int part = 0; part < kParts; ++part) {
    const int count = partCount(part);
    // One choice or none gives 0, so no empty range is drawn from.
    parts[static_cast<std::size_t>(part)] = count >= 2 ? random.integer(0, count - 1) : 0;
  }
}

std::string GuildEmblemChoice::name(int part) const {
  const auto choices = gameTables().guildMarkParts(part);
  const int index = parts.at(static_cast<std::size_t>(part));
  if (index < 0 || index >= std::ssize(choices)) return {};
  return choices[static_cast<std::size_t>(index)]->iconText;
}
