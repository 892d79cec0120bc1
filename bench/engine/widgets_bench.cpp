/*
 * Times two widget costs: instantiating a layout of about a hundred nodes, and scrolling a table
 * that reuses its cells. The first writes the layout into the driver's data directory and puts
 * that directory first in the file search before loading. The second moves the table's offset a
 * little before each driver step.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/layout/layouts.h"
#include "engine/storage/files.h"
#include "engine/widgets/table_view.h"
#include "engine/widgets/text.h"
#include "support/engine/driver.h"

namespace engine {
namespace {

/// Ten lines of ten nodes, as a list in the game has them.
constexpr std::string_view kHundredNodes = R"(<layout>
  <column>
    <list_row repeat="10" h="70" name="line_{i}">
      <row gap="8">
        <item_slot size="50" holder="holder"/>
        <text name="title" text="Bamboo Sword {i}" w="*"/>
        <gauge bar="bar" value="progress"/>
        <sprite src="theme_glyph_check.png"/>
        <button name="button" style="small" label="Upgrade"/>
      </row>
    </list_row>
  </column>
</layout>)";

int nodeCount(const Node& node) {
  int count = 1;
  for (const Ref<Node>& child : node.children()) count += nodeCount(*child);
  return count;
}

void InstantiateCachedLayout(benchmark::State& state) {
  const Driver driver;
  driver.dataDir().write("ui/hundred.xml", kHundredNodes);
  Files::instance().addSearchPath(driver.dataDir().path(), Files::Priority::First);
  if (!Layouts::instance().faults("ui/hundred.csb").empty()) state.SkipWithError("the layout has faults");
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    benchmark::DoNotOptimize(Layouts::instance().load("ui/hundred.csb").get());
    // Runs inside the timed loop, so the figure includes freeing the tree. Without it, dropped
    // trees would pile up from one iteration to the next.
    Object::freeUnreferenced();
  }
  state.counters["nodes"] = nodeCount(*Layouts::instance().load("ui/hundred.csb"));
  state.SetLabel("budget: 0.3 ms");
}
BENCHMARK(InstantiateCachedLayout)->Unit(benchmark::kMillisecond);

class NumberedRows : public TableViewSource {
 public:
  explicit NumberedRows(int count) : count_(count) {}

  int cellCount() override { return count_; }
  Size cellSize(int /*index*/) override { return {600, 80}; }
  Ref<TableViewCell> cellFor(TableView& table, int index) override {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell) cell = make<TableViewCell>();
    // A dequeued cell still has the Text it was given when made, so the cast relies on that being
    // its first child. Only its string is replaced.
    auto* text = cell->children().empty() ? cell->add<Text>() : static_cast<Text*>(cell->children().front().get());
    text->setText(fmt::format("Row {:05}", index));
    return cell;
  }

 private:
  int count_;
};

/// One frame of scrolling, back and forth over the whole table.
void ScrollTableView(benchmark::State& state) {
  // Declared before the driver, so it is destroyed after it and outlives the table that reads from
  // it.
  NumberedRows rows(static_cast<int>(state.range()));
  Driver driver;
  auto& table = *driver.add<TableView>(rows, Size{600, 560});
  table.reloadData();
  float step = 30;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    const Vec2 before = table.offset();
    table.setOffset(before + Vec2{0, step});
    // An offset that did not change means an end was reached, so the next frame goes the other
    // way. Twenty rows of 80 in a view of 560 leave 1,040 to scroll, about 35 frames each way.
    if (table.offset() == before) step = -step;
    driver.step();
  }
  state.SetLabel("budget: the same for any number of rows");
}
BENCHMARK(ScrollTableView)->Arg(20)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
