#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/render/draw_list.h"
#include "engine/scene/director.h"
#include "engine/tilemap/tile_map.h"
#include "player/game_db_mgr.h"
#include "support/json.h"
#include "support/screen_driver.h"
#include "world/map/model/world_obj_mgr.h"

namespace {

constexpr int kObjects = 199;
constexpr int kMarches = 50;
constexpr engine::Vec2 kCenter{105, 110};
constexpr float kZoom = 0.85f;

/// Every tile around the view is taken, and every march crosses the map to end in it.
void crowd(NWorldObjMgr& world) {
  for (int index = 0; index < kObjects; ++index) {
    const std::string tile = fmt::format("{}, {}", 100 + index % 10, 100 + index / 10);
    switch (index % 3) {
      case 0:
        world.LoadWorldAvata(json(fmt::format(R"([{}, {}, 0, "Rival", 9, 0, [], {}, "Owls", {}])", index + 2, tile,
                                              10101 + index % 16 * 100, -(index % 2))));
        break;
      case 1: world.LoadWorldMonster(json(fmt::format("[{}, {}, 3]", tile, 300001 + index % 6))); break;
      default: world.LoadWorldRss(json(fmt::format("[{}, 2, 201, 1, 1000]", tile))); break;
    }
  }
  for (int id = 1; id <= kMarches; ++id) {
    world.LoadWorldMoveArrow(
        json(fmt::format("[{}, 2, 1, 0, {}, 1000, {}, {}, 9000, 9000]", id, id * 10, kCenter.x, kCenter.y)));
  }
}

void CrowdedWorldFrame(benchmark::State& state) {
  ScreenDriver driver;
  NGameDbMgr::getInstancePtr()->LoadData();
  NWorldObjMgr& world = *NWorldObjMgr::getInstancePtr();
  world.Init();
  ownAvata() = {.userId = 1, .tile = kCenter, .name = "Corvane High"};
  world.SetWorldPos(kCenter);
  crowd(world);

  auto* map = driver.add<engine::TileMap>(engine::TileMapData{.grid = {512, 1024, {256, 128}}}, "");
  map->setAnchor({});
  map->setScale(kZoom);
  map->setPosition(engine::Director::instance().frameSize().center() - tilePosition(*map, kCenter) * kZoom);
  world.LayerUpdate(*map, {map->add<engine::Node>(), map->add<engine::Node>()});

  for (auto _ : state) driver.step();
  state.counters["draw calls"] = static_cast<double>(driver.drawList().drawCallCount());
  state.SetLabel("budget: 2 ms, 100 draw calls");
  world.ClearAllObject();
}
BENCHMARK(CrowdedWorldFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
