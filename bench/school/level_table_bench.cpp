#include <benchmark/benchmark.h>

#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "school/facilities/level_table/game_npc_level_info_popup.h"
#include "support/screen_driver.h"

namespace {

/// Filling the table of the station's staff, with three bonuses over 25 levels, and its first frame.
void fillLevelTableOf25Rows(benchmark::State& state) {
  ScreenDriver driver;
  auto& table = driver.open<GameNpcLevelInfoPopup>();
  const NpcData* row = gameTables().GetNormalData<NpcData>(static_cast<uint32_t>(SchoolNpc::Station));
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    table.SetData(4, row);
    driver.step();
  }
  state.SetLabel("budget: 8 ms");
}
BENCHMARK(fillLevelTableOf25Rows)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
