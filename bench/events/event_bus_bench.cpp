/*
 * Times a thousand events of one id, each with its own argument, followed by one update of the
 * event manager. The listener is registered once, before the loop, and the manager's shared state
 * is cleared after it.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/node.h"
#include "events/layer_event_mgr.h"

namespace {

void ThousandUiEvents(benchmark::State& state) {
  const auto screen = engine::make<engine::Node>();
  LayerEventMgr::AddLayerEventFun(screen, EventId::NpcChanged,
                                  eventHandler([](int npc) { benchmark::DoNotOptimize(npc); }));
  for ([[maybe_unused]] auto pass : state) {
    for (int npc = 0; npc < 1000; ++npc) LayerEventMgr::RunLayerEvent(EventId::NpcChanged, npc);
    LayerEventMgr::LayerEventUpdate();
  }
  LayerEventMgr::Clear();
  state.SetLabel("budget: 0.3 ms");
}
BENCHMARK(ThousandUiEvents)->Unit(benchmark::kMillisecond);

}  // namespace
