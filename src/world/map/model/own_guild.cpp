#include "world/map/model/own_guild.h"

#include "world/map/model/world_records.h"

namespace own_guild {

bool exists() {
  return ownAvata().guildId != 0;
}

bool isNamed(std::string_view guildName) {
  return !guildName.empty() && guildName == ownAvata().guildName;
}

bool hasMember([[maybe_unused]] UserId userId) {
  // TODO(net): NNetworkCommunity: with a guild (id not 0), Guild_Info::IsMember(userId)
  return false;
}

std::optional<std::array<int, 3>> emblem() {
  // TODO(net): NNetworkCommunity: with a guild (id not 0), the three emblem part indexes of Guild_Info
  return std::nullopt;
}

}  // namespace own_guild
