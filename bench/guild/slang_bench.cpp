/*
 * Times masking one chat line against a filter given 10,000 random lowercase words. The filter is
 * filled before the loop, so that work is not timed.
 */
#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "guild/model/chat_filter.h"

namespace {

void MaskAChatLine(benchmark::State& state) {
  auto& random = engine::Random::instance();
  ChatFilter filter;
  for (int count = 0; count < 10'000; ++count) {
    // The spaces only set the length; the next loop overwrites each one.
    std::string word(random.integer(3, 9), ' ');
    for (char& letter : word) letter = static_cast<char>(random.integer('a', 'z'));
    filter.add_filter(word);
  }
  for ([[maybe_unused]] auto line : state) {
    benchmark::DoNotOptimize(filter.str_filter("meet me behind the gym after school, and bring the whole kendo club!"));
  }
  state.SetLabel("budget: 20 us against 10,000 words");
}
BENCHMARK(MaskAChatLine)->Unit(benchmark::kMicrosecond);

}  // namespace
