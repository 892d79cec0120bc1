#include <benchmark/benchmark.h>

#include "data/normal_data_mgr.h"
#include "data/packer.h"
#include "data/string_table.h"

namespace {

/// What the title scene does: opens the package, then loads the strings and every table.
void LoadAllTablesFromThePackage(benchmark::State& state) {
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    if (!NPackerMgr::getInstancePtr()->loadPackages()) return state.SkipWithError("table.pkg is not built");
    NStringTable::getInstance()->reload();
    NNormalDataMgr::getInstancePtr()->LoadData();
  }
  state.SetLabel("budget: 50 ms");
}
BENCHMARK(LoadAllTablesFromThePackage)->Unit(benchmark::kMillisecond);

}  // namespace
