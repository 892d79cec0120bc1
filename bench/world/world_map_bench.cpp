#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <vector>

#include "crowd.h"
#include "engine/render/draw_list.h"
#include "events/layer_event_mgr.h"
#include "player/game_db_mgr.h"
#include "support/screen_driver.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/screen/game_world_map.h"
#include "world/map/screen/game_world_tile_map.h"

namespace {

constexpr engine::Vec2 kHome{200, 400};

/// A frame of the city map as the player sees it: the ground, the buildings, every object and the marches.
void CityMapFrame(benchmark::State& state) {
  ScreenDriver driver;
  NGameDbMgr::getInstancePtr()->LoadData();
  ownAvata() = {.userId = 1, .characterId = 10101, .tile = kHome, .name = "Corvane High"};
  GameWorldTileMap::m_fScale = GameWorldTileMap::kMinScale;
  auto& view = driver.open<GameWorldMap>();
  // With the own school, 200 objects; every march crosses half the city to end at home.
  crowdWorld(*NWorldObjMgr::getInstancePtr(), {195, 390}, kHome, [](int id) { return engine::Vec2(10 + id * 8, 200); });
  LayerEventMgr::RunLayerEvent(EventId::WorldObjectsChanged);
  driver.step(10);

  std::vector<double> milliseconds;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    driver.step();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  state.counters["p99 ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["draw calls"] = static_cast<double>(driver.drawList().drawCallCount());
  state.SetLabel("budget: 2 ms at the 99th percentile, 100 draw calls");
  static_cast<void>(view);
}
BENCHMARK(CityMapFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
