#include <benchmark/benchmark.h>

#include "player/jobs/global_game_event_mgr.h"

namespace {

template <class... Lists>
void fill(Lists&... lists) {
  constexpr int kJobsInAList = 12;
  constexpr int kSecondsLeft = 3600;
  for (int job = 0; job < kJobsInAList; ++job) (lists.add().setSecondsLeft(kSecondsLeft), ...);
}

void JobPassWithEveryListFull(benchmark::State& state) {
  auto& jobs = *GlobalGameEventMgr::getInstancePtr();
  fill(jobs.day, jobs.energy, jobs.worldEnergy, jobs.training, jobs.practice, jobs.jewelCombine, jobs.foodCook,
       jobs.npcLevelUps, jobs.warehouse, jobs.arbeits, jobs.recover, jobs.research, jobs.marches, jobs.attackMusters,
       jobs.defenceMusters, jobs.occupations, jobs.recommend, jobs.buffs, jobs.arenaTicket, jobs.guildLevelUp,
       jobs.guildSkills, jobs.soldierRecruit, jobs.market, jobs.giftBox);
  for ([[maybe_unused]] auto pass : state) jobs.CompleteUpdate();
  jobs.Clear();
  state.SetLabel("budget: 0.05 ms");
}
BENCHMARK(JobPassWithEveryListFull)->Unit(benchmark::kMillisecond);

}  // namespace
