#pragma once

#include <optional>

#include "registry/ids.h"
#include "registry/message_id.h"

// What the screens before and after a stage have in common.

/// The stage that was started last.
[[nodiscard]] StageId playedStage();
/// Which inventory has no room for another stage's rewards, if any.
[[nodiscard]] std::optional<MessageId> fullInventoryMessage();
/// Asks the server for the stage, with the sound of a start button.
void startStage(StageId stage);
