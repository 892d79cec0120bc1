#pragma once

#include <string_view>

#include "engine/scene/geometry.h"

// The world's popups include none of one another. One that another has to talk to derives from one of these
// interfaces as a second base.

/// `GameWorldBookMarkSavePopup`: the ring of a tile has it save that tile, under a name that the player may change.
class WorldBookmarkSavePopup {
 public:
  virtual void SetTilePos(engine::Vec2 tile) = 0;
  virtual void SetTextFieldName(std::string_view name) = 0;

 protected:
  ~WorldBookmarkSavePopup() = default;
};
