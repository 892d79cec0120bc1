#include "shop/tooltips/tool_tip_place.h"

#include "common/game_share.h"
#include "common/game_static.h"

using namespace engine;

Vec2 pointAboveTouch(Vec2 touch) {
  constexpr float kRaise = 40;
  return GameStatic::ReTouchPoint({touch.x, touch.y + kRaise * CGameShare::getInstancePtr()->GetLayerUIScale()});
}

Vec2 toolTipCentre(Vec2 point, Size panel) {
  Vec2 centre{point.x - panel.width / 2, point.y + panel.height / 2};
  if (point.x - panel.width < -kDesignSize.width / 2) centre.x += panel.width;
  if (point.y + panel.height > kDesignSize.height / 2) centre.y -= panel.height;
  return centre;
}
