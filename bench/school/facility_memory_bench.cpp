#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <array>

#include "common/game_static.h"
#include "registry/popup_id.h"
#include "school/facilities/ring/game_school_npc_button_popup.h"
#include "server/account/user.h"
#include "server/school/school.h"
#include "support/facility_ring.h"
#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"

namespace {

constexpr int kRounds = 20;

double liveHeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

/// The facilities that open straight from the lobby: the research room, the kitchen, the jeweller and the storeroom.
constexpr std::array kCrafts{PopupId::SchoolPresident, PopupId::SchoolFood, PopupId::SchoolJewel,
                             PopupId::SchoolWarehouse};

/// Opening and closing the staff's information, their level table, the gym, the workshop and each craft twenty
/// times.
void OpeningEachFacilityTwentyTimes(benchmark::State& state) {
  for (auto _ : state) {
    Player player{Account::afterTutorial().with([](server::User& user) {
      for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, 1);
    })};
    std::array<double, kRounds> live{};
    for (double& reading : live) {
      for (const auto& [npc, position] : {std::pair{SchoolNpc::Training, 1}, std::pair{SchoolNpc::Training, 2},
                                          std::pair{SchoolNpc::Training, 3}, std::pair{SchoolNpc::Practice, 2}}) {
        press(player, openRing(player, npc), position);
        dynamic_cast<LobbyLayer&>(player.layer()).ALLHideUI();
        player.run(0.5s);
      }
      for (const PopupId craft : kCrafts) {
        player.open(craft);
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
BENCHMARK(OpeningEachFacilityTwentyTimes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
