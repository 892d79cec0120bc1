/*
 * Times a frame of a crowded world map drawn on a bare tile map, without the map screen of the
 * game. The manager of world objects is filled first and then given the map and two empty nodes to
 * draw on; the loop times only the driver's steps.
 */
#include <benchmark/benchmark.h>
#include "crowd.h"
#include "engine/render/draw_list.h"
#include "engine/scene/director.h"
#include "engine/tilemap/tile_map.h"
#include "player/game_db_mgr.h"
#include "support/screen_driver.h"
#include "world/map/model/world_obj_mgr.h"

namespace {

constexpr engine::Vec2 kCenter{105, 110};
constexpr float kZoom = 0.85f;

void CrowdedWorldFrame(benchmark::State& state) {
  ScreenDriver driver;
  NGameDbMgr::getInstancePtr()->LoadData();
  NWorldObjMgr& world = *NWorldObjMgr::getInstancePtr();
  world.Init();
  ownAvata() = {.userId = 1, .tile = kCenter, .name = "Corvane High"};
  world.SetWorldPos(kCenter);
  // Every march crosses the map to end in the middle of the view.
  crowdWorld(world, {100, 100}, kCenter, [](int id) { return engine::Vec2(id * 10, 1000); });

  auto* map = driver.add<engine::TileMap>(engine::TileMapData{.grid = {512, 1024, {256, 128}}}, "");
  map->setAnchor({});
  map->setScale(kZoom);
  // The tile's place on the map grows with the zoom, so it is scaled before it is taken from the
  // frame's centre.
  map->setPosition(engine::Director::instance().frameSize().center() - tilePosition(*map, kCenter) * kZoom);
  world.LayerUpdate(*map, {map->add<engine::Node>(), map->add<engine::Node>()});

  for (auto _ : state) driver.step();
  state.counters["draw calls"] = static_cast<double>(driver.drawList().drawCallCount());
  state.SetLabel("budget: 2 ms, 100 draw calls");
  // The manager is a shared instance, so its objects would otherwise outlast this run.
  world.ClearAllObject();
}
BENCHMARK(CrowdedWorldFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
