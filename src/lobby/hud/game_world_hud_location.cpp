/*
 * Shows the view's tile as two numbers and its place on the minimap as a white frame, and opens
 * the map's popups from three buttons. The caller feeds the two displays separately: one takes
 * tiles, the other map units. init must run first, because it works out the scale and creates the
 * marker that later updates move.
 */
#include "lobby/hud/game_world_hud_location.h"

#include "engine/render/draw_node.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace engine;

namespace {

constexpr Size kWorldSize{131200, 65600};
constexpr Size kMarkerSize{24, 16};

}  // namespace

bool GameWorldHudLocation::init() {
  addCSS("ui/Public/HUD/hud_world_minimap.csb");
  addBtnFunc("button_navi", [this] {
    if (!refuseInTutorial()) lobby().GetWorldPopupUI(PopupId::WorldLocation, tile_, false);
  });
  addBtnFunc("button_saved_list", [this] { togglePopup(PopupId::WorldBookMark); });
  Button* minimap = addBtnFunc("button_worldmap", [this] {
    if (!refuseInTutorial()) lobby().GetPopupUI(PopupId::HudMap);
  });

  auto* picture = get<ImageView>("img", minimap);
  const Size size = picture->contentSize();
  // The marker's size is taken off first, so the frame stays inside the picture at both ends. A
  // picture 352 wide gives (352 - 24) / 131200 = 0.0025.
  factor_ = {(size.width - kMarkerSize.width) / kWorldSize.width,
             (size.height - kMarkerSize.height) / kWorldSize.height};
  auto* marker = picture->add<DrawNode>();
  marker->drawRect(-kMarkerSize.center(), kMarkerSize.center(), kWhite);
  marker_ = marker;
  // Needs both factor_ and marker_, so it comes after they are set.
  SetWorldMapLocation({});
  return true;
}

void GameWorldHudLocation::SetWorldLocation(Vec2 tile) {
  // Stores the new tile and compares the old one, so an unchanged tile costs no text update.
  if (std::exchange(tile_, tile) == tile) return;
  setText("text_point_x", static_cast<int>(tile.x));
  setText("text_point_y", static_cast<int>(tile.y));
}

void GameWorldHudLocation::SetWorldMapLocation(Vec2 point) {
  // Half a marker is added back because the position is the frame's centre: x = 65600 at a factor
  // of 0.0025 gives 12 + 164 = 176, the middle of a picture 352 wide.
  marker_->setPosition(kMarkerSize.center() + Vec2{point.x * factor_.x, point.y * factor_.y});
}

bool GameWorldHudLocation::refuseInTutorial() {
  if (BaseLayer::m_LayerState != LobbyView::TutoWorld) return false;
  LayerEventMgr::RunErrorMsg(ResultCode::NotEnableTutorial);
  return true;
}
