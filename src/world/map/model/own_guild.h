#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "registry/ids.h"

/// What the map asks about the player's guild, to tell friend from foe.
namespace own_guild {

[[nodiscard]] bool exists();
/// Both are false while the player has no guild.
[[nodiscard]] bool isNamed(std::string_view guildName);
[[nodiscard]] bool hasMember(UserId userId);
/// The part that it has chosen for each layer of its emblem.
[[nodiscard]] std::optional<std::array<int, 3>> emblem();

}  // namespace own_guild
