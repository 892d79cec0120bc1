#include <benchmark/benchmark.h>

#include <array>

#include "bench/school/heap_rounds.h"
#include "registry/popup_id.h"
#include "school/facilities/ring/game_school_npc_button_popup.h"
#include "support/facility_ring.h"
#include "support/player.h"

namespace {

/// The facilities that open straight from the lobby: the research room, the kitchen, the jeweller and the storeroom.
constexpr std::array kCrafts{PopupId::SchoolPresident, PopupId::SchoolFood, PopupId::SchoolJewel,
                             PopupId::SchoolWarehouse};

/// Opening and closing the staff's information, their level table, the gym, the workshop and each craft twenty
/// times.
void OpeningEachFacilityTwentyTimes(benchmark::State& state) {
  measureWithEveryStaffMet(
      state, [](server::User&) {},
      [](Player& player) {
        for (const auto& [npc, position] : {std::pair{SchoolNpc::Training, 1}, std::pair{SchoolNpc::Training, 2},
                                            std::pair{SchoolNpc::Training, 3}, std::pair{SchoolNpc::Practice, 2}}) {
          press(player, openRing(player, npc), position);
          closeAll(player);
        }
        for (const PopupId craft : kCrafts) openAndClose(player, craft);
      });
}
BENCHMARK(OpeningEachFacilityTwentyTimes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
