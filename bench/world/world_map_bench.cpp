#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/render/draw_list.h"
#include "player/game_db_mgr.h"
#include "support/json.h"
#include "support/screen_driver.h"
#include "ui/framework/events/layer_event_mgr.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/screen/game_world_map.h"
#include "world/map/screen/game_world_tile_map.h"

namespace {

constexpr int kObjects = 200;
constexpr int kMarches = 50;
constexpr engine::Vec2 kHome{200, 400};

/// Every tile around the view is taken, and every march crosses half the city to end in it.
void crowd(NWorldObjMgr& world) {
  for (int index = 0; index < kObjects - 1; ++index) {
    const std::string tile = fmt::format("{}, {}", 195 + index % 10, 390 + index / 10);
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
        json(fmt::format("[{}, 2, 1, 0, {}, 200, {}, {}, 9000, 9000]", id, 10 + id * 8, kHome.x, kHome.y)));
  }
}

/// A frame of the city map as the player sees it: the ground, the buildings, every object and the marches.
void CityMapFrame(benchmark::State& state) {
  ScreenDriver driver;
  NGameDbMgr::getInstancePtr()->LoadData();
  ownAvata() = {.userId = 1, .characterId = 10101, .tile = kHome, .name = "Corvane High"};
  GameWorldTileMap::m_fScale = GameWorldTileMap::kMinScale;
  auto& view = driver.open<GameWorldMap>();
  crowd(*NWorldObjMgr::getInstancePtr());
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
