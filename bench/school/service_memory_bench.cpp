#include <benchmark/benchmark.h>

#include <array>

#include "bench/school/heap_rounds.h"
#include "registry/popup_id.h"
#include "server/account/user.h"
#include "server/school/school.h"
#include "support/player.h"

namespace {

/// The infirmary, the recruiting yard, the job board and its picker.
constexpr std::array kServices{PopupId::SchoolInfirmary, PopupId::SchoolRecruit, PopupId::SchoolArbeit,
                               PopupId::ArbeitSelect};

/// Opening and closing each of these services twenty times, with injured cards in the infirmary.
void OpeningEachJobServiceTwentyTimes(benchmark::State& state) {
  measureWithEveryStaffMet(
      state,
      [](server::User& user) {
        for (server::Card* card : user.cards.strongest(3)) card->state = server::CardState::Injured;
      },
      [](Player& player) {
        for (const PopupId service : kServices) openAndClose(player, service);
      });
}
BENCHMARK(OpeningEachJobServiceTwentyTimes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
