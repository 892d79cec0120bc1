/*
 * Answers questions about the player's guild from the record that `NNetworkCommunity` holds,
 * fetched on each call.
 */
#include "world/map/model/own_guild.h"

#include "net/requests/guild/network_community.h"

namespace own_guild {
namespace {

const Guild_Info& guild() {
  return NNetworkCommunity::getInstancePtr()->guildInfo();
}

}  // namespace

bool exists() {
  return guild().nGuildUid != 0;
}

bool isNamed(std::string_view guildName) {
  // The empty check stops a player without a guild from matching an empty guild record.
  return !guildName.empty() && guildName == guild().strGuildName;
}

bool hasMember(UserId userId) {
  return exists() && guild().IsMember(userId);
}

std::optional<std::array<int, 3>> emblem() {
  return exists() ? std::optional{guild().nMark} : std::nullopt;
}

}  // namespace own_guild
