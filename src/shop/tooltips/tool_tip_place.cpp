#include "shop/tooltips/tool_tip_place.h"

#include <algorithm>

#include "common/game_share.h"
#include "common/game_static.h"

using namespace engine;

Vec2 pointAboveTouch(Vec2 touch) {
  constexpr float kRaise = 40;
  return GameStatic::ReTouchPoint({touch.x, touch.y + kRaise * CGameShare::getInstancePtr()->GetLayerUIScale()});
}

Vec2 toolTipCentre(Vec2 point, Size panel) {
  // The layers scale by the width, so a window wider than 16:9 shows less than the design's height.
  const CGameShare& screen = *CGameShare::getInstancePtr();
  const float scale = screen.GetWidthScale();
  const float top =
      std::min(kDesignSize.height / 2, scale > 0 ? screen.m_FrameSize.height / 2 / scale : kDesignSize.height);
  Vec2 centre{point.x - panel.width / 2, point.y + panel.height / 2};
  if (point.x - panel.width < -kDesignSize.width / 2) centre.x += panel.width;
  if (point.y + panel.height > top) centre.y -= panel.height;
  return centre;
}
