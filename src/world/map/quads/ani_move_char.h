#pragma once

#include "engine/widgets/widget.h"
#include "world/map/quads/ani_sprite_fast.h"

/// The figure of a march.
class AniMoveChar : public AniSpriteFast {
 public:
  /// Makes its middle take touches, and keep them from the map. Call it after `CreateAniSprite`.
  void TouchInit(engine::Widget::TouchCallback callback);
};
