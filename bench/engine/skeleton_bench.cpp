/*
 * Measures skeletons on the processor alone: sixty animated fighters are posed and walked into a
 * draw list that is never rasterised. The skeleton data is loaded before the clock starts and
 * shared among the fighters. A second benchmark times the loading call by itself.
 */
#include <benchmark/benchmark.h>

#include "engine/render/draw_list.h"
#include "engine/scene/director.h"
#include "engine/skeleton/skeleton_node.h"

namespace {

using namespace engine;

void poseAndWalk60Fighters(benchmark::State& state) {
  constexpr std::array kKeys{"character/jun", "character/roxy", "character/hana", "character/goro", "character/sol"};
  constexpr std::array kAnimations{"kid_char_idle", "kid_char_move", "kid_char_attack_1", "kid_char_skill_spin"};
  std::vector<SkeletonDataPtr> cast;
  cast.reserve(kKeys.size());
  for (const char* key : kKeys) cast.push_back(SkeletonData::load(key));

  Director& director = Director::instance();
  const auto scene = make<Scene>();
  director.runScene(scene);
  for (size_t index = 0; index < 60; ++index) {
    // Five skeletons and four animations have no common factor, so the 20 pairings each come up
    // three times. Index 59 takes the last of both and stands in row 4, column 11, at (1145, 480).
    auto* fighter = scene->add<SkeletonNode>(cast[index % cast.size()]);
    const size_t row = index / 12;
    const size_t column = index % 12;
    fighter->setPosition({100.0f + static_cast<float>(column * 95), 40.0f + static_cast<float>(row * 110)});
    fighter->setAnimation(0, kAnimations[index % kAnimations.size()], true);
  }

  DrawList list;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    director.update(Director::kFixedStep);
    list.begin(director.frameSize());
    director.draw(list);
    director.endFrame();
  }
  state.counters["draw calls"] = static_cast<double>(list.drawCallCount());
  state.SetLabel("budget: 1 ms");
  // The director is one shared instance, so the scene must not stay behind for the next benchmark.
  director.reset();
}
BENCHMARK(poseAndWalk60Fighters)->Unit(benchmark::kMillisecond);

void loadFighter(benchmark::State& state) {
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    benchmark::DoNotOptimize(SkeletonData::load("character/jun"));
  }
}
BENCHMARK(loadFighter)->Unit(benchmark::kMillisecond);

}  // namespace
