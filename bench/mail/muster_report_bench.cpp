#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <vector>

#include "bench/lobby_rounds.h"
#include "mail/model/game_post_manager.h"
#include "mail/model/post_detail.h"
#include "support/json.h"
#include "support/lobby_driver.h"

namespace {

constexpr int kSoldierGroups = 60;
constexpr int kSupporters = 5;

/// One side of a rally of many: 30 cards in three lines, five supporters, and 60 groups of soldiers of their owners.
std::string side(int firstCard, int owner) {
  std::vector<std::string> lines;
  for (int line = 0; line < 3; ++line) {
    std::vector<std::string> cards;
    for (int id = firstCard + line * 10; id < firstCard + line * 10 + 10; ++id) {
      cards.push_back(fmt::format("[{}, {}, {}, 3, 15, 40, 2, 1, {}]", id, 10101 + id % 16 * 100, id % 3, 9000 + id));
    }
    lines.push_back(fmt::format("[[{}], [{}]]", fmt::join(cards, ", "), firstCard + line * 10));
  }
  std::vector<std::string> supporters;
  for (int helper = 1; helper <= kSupporters; ++helper) {
    const int first = firstCard + helper * 5;
    supporters.push_back(fmt::format(R"([{}, "Helper {}", [{}, {}, {}, {}, {}]])", owner + helper, helper, first,
                                     first + 1, first + 2, first + 3, first + 4));
  }
  std::vector<std::string> squads;
  std::vector<std::string> losses;
  for (int group = 0; group < kSoldierGroups; ++group) {
    const int soldier = 1001 + group % 3 * 1000 + group % 4;
    squads.push_back(fmt::format("[{}, {}, 50, 500, {}]", soldier, group % 3, owner + group % (kSupporters + 1)));
    losses.push_back(fmt::format("[{}, 5, {}]", soldier, owner + group % (kSupporters + 1)));
  }
  return fmt::format(
      R"([[{}, "Leader {}", "Night Study Club", 120, 240, 10101, 1234567, [{}, {}, {}, {}, {}]], [{}], [{}], [[1, 5]],
          [], [[{}], [{}]]])",
      owner, owner, firstCard, firstCard + 1, firstCard + 2, firstCard + 3, firstCard + 4, fmt::join(supporters, ", "),
      fmt::join(lines, ", "), fmt::join(squads, ", "), fmt::join(losses, ", "));
}

const std::string& musterDetail() {
  static const std::string detail =
      fmt::format("[2, [1, [12345, 0, 20, 7], [120, 80]], [{}, {}]]", side(100, 1000), side(300, 2000));
  return detail;
}

/// Reading a rally's detail of 30 cards and 60 groups of soldiers a side, as its answer arrives.
void ParseAMusterDetail(benchmark::State& state) {
  const Reply detail = json(musterDetail());
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    PostDetailGathering report;
    report.Parsing(detail);
    benchmark::DoNotOptimize(report.sides.attacker.battlePoint);
  }
  state.SetLabel("budget: 1 ms");
}
BENCHMARK(ParseAMusterDetail)->Unit(benchmark::kMicrosecond);

/// Opening that rally's report: the popup made anew with its rows, filled and drawn once.
void OpenAMusterReport(benchmark::State& state) {
  LobbyDriver driver;
  GamePostManager& mail = *GamePostManager::getInstancePtr();
  mail.m_bReplay = true;
  mail.LoadDetailPost(1, json(musterDetail()));
  mail.m_bReplay = false;
  mail.m_nCurrentPost = 1;
  timeOpenings(state, driver, [&] { driver.open(PopupId::PostDetailGathering); });
}
BENCHMARK(OpenAMusterReport)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
