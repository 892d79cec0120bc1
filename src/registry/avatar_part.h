/*
 * Lists the avatar slots once, with number and text name, and expands them into an enum.
 */
#pragma once

#include "registry/enums.h"

#define CORVANE_AVATAR_PARTS(X) \
  X(Body, 0, "Avata_Body")      \
  X(Head, 1, "Avata_Head")      \
  X(Acc, 2, "Avata_Acc")        \
  X(Etc, 3, "Avata_Etc")        \
  X(PartBase, 4, "Avata_Part_Base")

/// The slots of an avatar.
enum class AvatarPart { CORVANE_AVATAR_PARTS(CORVANE_ENUMERATOR) };
