#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <vector>

#include "bench/school/heap_rounds.h"
#include "player/jobs/facility_jobs.h"
#include "player/jobs/global_game_event_mgr.h"
#include "school/services/board/game_info_arrow.h"
#include "school/services/board/game_info_list_ui.h"
#include "server/account/user.h"
#include "server/school/school.h"
#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"

namespace {

using namespace std::chrono_literals;

constexpr DataId kFighter = 10101;
constexpr DataId kGlove = 50101;
constexpr DataId kRiceBall = 1;
constexpr int kTrainings = 3;
constexpr int kPractices = 2;

double threadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Every member of staff met, and cards ready for the gym and the workshop.
Account staffed() {
  return Account::afterTutorial().with([](server::User& user) {
    for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, 5);
    for (int card = 0; card < kTrainings; ++card) {
      server::Card& fighter = user.cards.add(kFighter, 2);
      fighter.level = 10;
      fighter.reinforce = 5;
    }
    for (int card = 0; card < kPractices; ++card) user.cards.add(kGlove, 2).reinforce = 5;
  });
}

/// A running job in every section of the board, three trainings and two practices among them: 17 rows with the titles.
void fillEverySection() {
  GlobalGameEventMgr& jobs = *GlobalGameEventMgr::getInstancePtr();
  auto start = [](GlobalEvent& job, int seconds) { job.setTimes(seconds, seconds); };
  start(jobs.npcLevelUps.firstOrAdd(), 3600);
  start(jobs.research.firstOrAdd(), 3600);
  for (auto [list, count] : {std::pair{&jobs.training, kTrainings}, std::pair{&jobs.practice, kPractices}}) {
    for (int slot = 0; slot < count; ++slot) {
      TrainingAndPracticeEvent& job = list->size() > static_cast<std::size_t>(slot) ? *(*list)[slot] : list->add();
      job.slot = slot;
      job.cardId = 900000 + static_cast<CardId>(slot);
      job.state = JobState::Running;
      start(job, 1800 * (slot + 1));
    }
  }
  start(jobs.soldierRecruit.firstOrAdd(), 3600);
  RecoverEvent& cure = jobs.recover.firstOrAdd();
  cure.state = JobState::Running;
  start(cure, 3600);
  FoodCookEvent& cooking = jobs.foodCook.firstOrAdd();
  cooking.recipeId = kRiceBall;
  start(cooking, 3600);
}

GameInfoArrow& boardOf(Player& player) {
  for (engine::Node* node = &player.get("button_arrow"); node; node = node->parent()) {
    if (auto* arrow = dynamic_cast<GameInfoArrow*>(node)) return *arrow;
  }
  throw std::runtime_error("the lobby has no work-status board");
}

void openBoard(Player& player) {
  player.tap("button_arrow");
  player.run(1s);
}

/// One rebuild of the open board with a job running in every section.
void BoardRebuildWithEverySectionRunning(benchmark::State& state) {
  Player player{staffed()};
  fillEverySection();
  openBoard(player);
  GameInfoListUI& list = *boardOf(player).list();
  double slowest = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    const double start = threadMilliseconds();
    list.UpdateInfoList();
    slowest = std::max(slowest, threadMilliseconds() - start);
    player.step();
  }
  state.counters["rows"] = static_cast<double>(list.rows().size());
  state.counters["slowest ms"] = slowest;
  state.SetLabel("budget: 3 ms");
}
BENCHMARK(BoardRebuildWithEverySectionRunning)->Unit(benchmark::kMillisecond)->Iterations(200);

/// One frame of the school with the board open and its rows counting down.
void lobbyFrameWithTheBoardOpen(benchmark::State& state) {
  Player player{staffed()};
  fillEverySection();
  openBoard(player);
  boardOf(player).list()->UpdateInfoList();
  std::vector<double> frames;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    const double start = threadMilliseconds();
    player.step();
    frames.push_back(threadMilliseconds() - start);
  }
  std::ranges::sort(frames);
  state.counters["p99 ms"] = frames[frames.size() * 99 / 100];
  state.SetLabel("budget: 1 ms at the 99th percentile");
}
BENCHMARK(lobbyFrameWithTheBoardOpen)->Unit(benchmark::kMillisecond)->Iterations(1800);

/// The services of this folder, opened and closed twenty times, and the board folded out and back as often.
void OpeningEachServiceTwentyTimes(benchmark::State& state) {
  static constexpr std::array kServices{PopupId::SchoolSecurity, PopupId::SchoolStation, PopupId::SchoolTransport};
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    Player player{staffed()};
    reportHeapGrowth(state, [&player] {
      for (const PopupId service : kServices) openAndClose(player, service);
      openBoard(player);
      openBoard(player);
    });
  }
}
BENCHMARK(OpeningEachServiceTwentyTimes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
