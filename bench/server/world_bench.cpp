#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "server/account/new_user.h"
#include "server/families.h"
#include "server/frame/realm.h"
#include "server/frame/ticket.h"
#include "server/world/city.h"
#include "support/engine/temp_dir.h"

namespace {

using namespace server;

/// From the command's text to its reply's, for the view around a school in the middle of downtown.
void ViewOfACrowdedMap(benchmark::State& state) {
  constexpr int kSites = 20'000;
  const TempDir folder;
  const GameData data;
  Realm realm{folder.path() / "world.db", data, allRules(), 1, [](const Push&) {}};
  std::string body;
  Caller ann;  // The map is shown only to its own player, who has signed in.
  realm.transact([&](Game& game) {
    const User& player = createPlayer(game, "device", "Ann");
    ann.ticket = issueTicket(game.store, player.id, game.now);
    const Tile home = homeOf(player);
    for (int site = 0; site < kSites; ++site) spawn(game, freeTileNear(game, home, 100), SiteKind::Monster, 300001, 1);
    body = fmt::format(R"({{"uid":{},"startx":{},"starty":{},"endx":{},"endy":{}}})", player.id, home.x - 3, home.y - 6,
                       home.x + 3, home.y + 6);
  });
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    const Json::Value reply = realm.execute("world_load_object", body, ann);
    if (reply[5].empty()) state.SkipWithError("The view is empty");
    benchmark::DoNotOptimize(engine::toJsonText(reply));
  }
  state.SetLabel("budget: 5 ms");
}
BENCHMARK(ViewOfACrowdedMap)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
