#pragma once

#include <optional>

#include "registry/message_id.h"

/// Why the player cannot fight in the arena now: no held card in the arena team, or no ticket. Nothing when they can.
[[nodiscard]] std::optional<MessageId> arenaMatchProblem();
/// Whether the player holds an arena ticket.
[[nodiscard]] bool hasArenaTicket();
