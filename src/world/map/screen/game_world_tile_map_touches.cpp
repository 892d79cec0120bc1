// What the city map does with touches: it pans, zooms and flings, and a tap opens the ring of tile commands.

#include "engine/actions/actions.h"
#include "engine/tilemap/tile_map.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "ui/framework/actions/motion_actions.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/screen/game_world_tile_map.h"
#include "world/map/screen/world_tile_ring.h"

using engine::Vec2;

namespace {

constexpr std::string_view kTileSelectEffect = "ui_worldmap_tileselect_fx";
constexpr float kLongestFling = 150;
constexpr float kFlingSeconds = 0.3f;

NWorldObjMgr& world() {
  return *NWorldObjMgr::getInstancePtr();
}

}  // namespace

void GameWorldTileMap::onMultTouchBegan(std::span<const engine::Touch> touches) {
  // A fling measures the last step of this touch, never one left from an earlier drag.
  if (!touches.empty()) previousSample_ = currentSample_ = touches.front().location;
  world().selectedMarchId = 0;
  // Stays set after a pinch until the next touch begins, so lifting the last finger of a pinch
  // neither taps nor flings.
  pinched_ = false;
  m_bTouchBegin = true;
  auto* lobby = LobbyLayer::of(*this);
  if (lobby && !lobby->history().empty()) lobby->BackClinkUI();
}

void GameWorldTileMap::onMultTouchMoved(std::span<const engine::Touch> touches) {
  if (touches.size() == 2) {
    // The change in finger distance is what ScaleMove gets: fingers going from 200 to 230 apart
    // give +30, and closing ones a negative number.
    const float before = (touches[0].previous - touches[1].previous).length();
    const float now = (touches[0].location - touches[1].location).length();
    ScaleMove(now - before);
    pinched_ = true;
    return;
  }
  if (touches.size() != 1 || !map_) return;
  const engine::Touch& touch = touches[0];
  // The distance counts from where the touch began, not from its last step. onMultTouchEnded uses
  // the same test, so a finger that comes back near its start ends as a tap.
  if ((touch.location - touch.start).length() < kTapReach) return;
  setMapPosition(map_->position() + touch.delta());
  previousSample_ = currentSample_;
  currentSample_ = touch.location;
}

void GameWorldTileMap::onMultTouchEnded(std::span<const engine::Touch> touches) {
  if (!m_bTouchBegin || touches.size() != 1 || pinched_) return;
  const engine::Touch& touch = touches[0];
  if ((touch.location - touch.start).length() < kTapReach) {
    SelectWorldLayer(touch.location);
    m_bTouchBegin = false;
  } else {
    ScrollMoveAction();
  }
}

void GameWorldTileMap::onMultTouchCancelled(std::span<const engine::Touch> /*touches*/) {
  m_bTouchBegin = false;
}

void GameWorldTileMap::ScrollMoveAction() {
  if (!map_) return;
  // Stopping the running actions also drops an earlier fling's pending onScrollMoveEnd, so two
  // flings neither add up nor both report.
  map_->stopAllActions();
  Vec2 fling = currentSample_ - previousSample_;
  // Shortens the step but keeps its direction: (300, 0) becomes (150, 0), while (30, 40), 50 long,
  // passes unchanged.
  if (fling.length() > kLongestFling) fling = fling.normalized() * kLongestFling;
  const auto drift = engine::make<WorldFadeMove>(kFlingSeconds, fling);
  drift->limits = {.top = bounds_.upperY, .bottom = bounds_.lowerY, .right = bounds_.upperX, .left = bounds_.lowerX};
  map_->runAction(engine::act::sequence({drift, engine::act::call([this] { onScrollMoveEnd(); })}));
}

void GameWorldTileMap::onScrollMoveEnd() {
  // A fling that ends before afterFlingPeriod_ has passed since the last request sends nothing.
  if (secondsSinceRequest_ >= afterFlingPeriod_) WorldPositionSend(centerTile_);
}

void GameWorldTileMap::SelectWorldLayer(Vec2 screenPoint) {
  if (!mapLayer_) return;
  const Vec2 tile = geometry_.tileUnderScreenPoint(*mapLayer_, screenPoint);
  if (!geometry_.contains(tile)) return;
  if (ownerLayer()) ownerLayer()->ALLHideUI();
  // A tap while the ring is open closes it wherever the tap fell on the map; opening it on another
  // tile takes a second tap.
  if (ring_ && ring_->isVisible()) return closeRing();
  openRing(tile);
}

void GameWorldTileMap::openRing(Vec2 tile) {
  // The mark and selectedTile_ are set before the ring is looked up, so a tile is still chosen
  // when there is no ring.
  onClickEffect(tile);
  selectedTile_ = tile;
  auto* ring = tileRing();
  if (!ring) return;
  ring_->setVisible(true);
  ring->SetWorldTilePos(tile);
  ring_->setPosition(GetTileToPosTransPos(tile));
}

// Needs ring_ to be set; SelectWorldLayer checks that before it calls.
void GameWorldTileMap::closeRing() {
  ring_->setVisible(false);
  NEffectMgr::getInstancePtr()->ClearChannelEffect(kTileSelectEffect);
}

// The mark of a chosen tile

void GameWorldTileMap::onClickEffect(Vec2 tile) {
  if (!objectLayer_) return;
  auto& effects = *NEffectMgr::getInstancePtr();
  // The old mark goes first, since both run under the same effect name and would otherwise show
  // together.
  effects.ClearChannelEffect(kTileSelectEffect);
  if (auto* effect = effects.RunEffect(kTileSelectEffect, objectLayer_, GetTileToPosTransPos(tile), false)) {
    effect->setZOrder(kTileEffectZ);
  }
}
