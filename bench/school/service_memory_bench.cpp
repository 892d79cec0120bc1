#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <array>

#include "common/game_static.h"
#include "registry/popup_id.h"
#include "server/account/user.h"
#include "server/school/school.h"
#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"

namespace {

constexpr int kRounds = 20;

double liveHeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

/// The infirmary, the recruiting yard, the job board and its picker.
constexpr std::array kServices{PopupId::SchoolInfirmary, PopupId::SchoolRecruit, PopupId::SchoolArbeit,
                               PopupId::ArbeitSelect};

/// Opening and closing each of these services twenty times, with injured cards in the infirmary and a job at work.
void OpeningEachJobServiceTwentyTimes(benchmark::State& state) {
  for (auto _ : state) {
    Player player{Account::afterTutorial().with([](server::User& user) {
      for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, 1);
      for (server::Card* card : user.cards.strongest(3)) card->state = server::CardState::Injured;
    })};
    std::array<double, kRounds> live{};
    for (double& reading : live) {
      for (const PopupId service : kServices) {
        player.open(service);
        player.settle();
        dynamic_cast<LobbyLayer&>(player.layer()).ALLHideUI();
        player.run(0.5s);
      }
      GameStatic::RemoveNoPackerSprite();
      reading = liveHeapMegabytes();
    }
    // The first round fills the caches; each end is the least of five rounds.
    state.counters["growth MB"] =
        *std::min_element(live.end() - 5, live.end()) - *std::min_element(live.begin() + 1, live.begin() + 6);
  }
  state.SetLabel("budget: live heap growth under 1 MB");
}
BENCHMARK(OpeningEachJobServiceTwentyTimes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
