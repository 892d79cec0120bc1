#include "common/screen_range.h"

#include "common/game_share.h"
#include "registry/enums.h"

float getUiYAddPosition() {
  return CGameShare::getInstancePtr()->GetLayerUIAdd_Y_Position();
}

engine::Vec2 getPositionTarvo(SCREEN_RANGE range) {
  if (range < SCREEN_RANGE::LeftTop || range > SCREEN_RANGE::InsetRightBottom) return {};

  // The anchors run down each column of a three by three grid, and then do so again with the inset.
  const int cell = (toInt(range) - toInt(SCREEN_RANGE::LeftTop)) % 9;
  const int rightward = cell / 3 - 1;
  const int upward = 1 - cell % 3;
  const float inset = range >= SCREEN_RANGE::InsetLeftTop ? getUiYAddPosition() : 0;
  const engine::Vec2 half = kDesignSize.center();
  return {rightward * half.x, upward * (half.y + inset) * CGameShare::getInstancePtr()->m_fLayerBackScale};
}
