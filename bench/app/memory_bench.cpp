#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <optional>

#include "arena/battle/game_arena_result_ui.h"
#include "bench/app/fresh_process.h"
#include "common/game_static.h"
#include "engine/platform/heap_policy.h"
#include "engine/platform/offscreen_surface.h"
#include "mail/model/game_post_manager.h"
#include "server/account/user.h"
#include "server/cards/decks.h"
#include "server/school/school.h"
#include "support/battle_reports.h"
#include "support/city_map.h"
#include "support/engine/process_memory.h"
#include "support/facility_ring.h"
#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"

namespace {

using namespace std::chrono_literals;

constexpr int kRounds = 20;
constexpr int kFramesPerPicture = 30;

/// In megabytes, at the end of each round.
struct Figures {
  /// Resident, with the graphics driver holding the pictures.
  std::array<double, kRounds> rounds{};
  /// The live heap once the pictures that nothing shows are dropped, in a game that never rasterises: the driver's
  /// copies of the pictures would swing it by tens of megabytes from one reading to the next, with the timing of
  /// the threads.
  std::array<double, kRounds> live{};
  /// Resident once the allocator has given back the free pages that it keeps, in a drawn game that does so each
  /// round: what stays is what the game, the server and the driver hold.
  std::array<double, kRounds> trimmed{};
  /// In milliseconds: one call that gives the free heap back, at the end of the rounds of a drawn game that left that
  /// to its changes of scene, where the heap is about its fullest; and the slowest of the calls of each round.
  double trimMs = 0;
  double slowestTrimMs = 0;
  int played = 0;

  [[nodiscard]] double peak() const { return std::ranges::max(rounds); }
  /// The first round fills the caches; each end is the least of five rounds, which shrugs off a passing peak. A leak
  /// of 1 MB a round raises this by 14 MB.
  [[nodiscard]] double growth() const { return growthOf(live); }
  /// The same of the resident size, for a look at what the graphics driver and the allocator keep.
  [[nodiscard]] double residentGrowth() const { return growthOf(rounds); }
  /// The same of the trimmed resident size, which tells the allocator's slack apart from what is held.
  [[nodiscard]] double trimmedGrowth() const { return growthOf(trimmed); }

  static double growthOf(const std::array<double, kRounds>& readings) {
    return *std::min_element(readings.end() - 5, readings.end()) -
           *std::min_element(readings.begin() + 1, readings.begin() + 6);
  }
};

class Rounds {
 public:
  /// Without `rasterises`, nothing is ever drawn; with `trims`, the allocator gives back its free pages each round.
  Rounds(bool rasterises, bool trims) : trims_{trims} {
    if (rasterises) surface_.emplace();
  }

  Figures play() {
    Figures figures;
    for (int round = 0; round < kRounds; ++round) {
      battle();
      map();
      for (const char* button : {"button_management", "button_shop", "button_mailbox"}) visit(button);
      facility();
      arena();
      idle(2s);
      figures.rounds[round] = residentMegabytes();
      if (trims_) {
        figures.slowestTrimMs = std::max(figures.slowestTrimMs, engine::giveFreeHeapBack());
        figures.trimmed[round] = residentMegabytes();
      }
      // The picture cache keeps what the last screens showed until the next change of scene; it is emptied of what
      // nothing shows, as that change does.
      GameStatic::RemoveNoPackerSprite();
      figures.live[round] = liveHeapMegabytes();
      ++figures.played;
    }
    if (surface_ && !trims_) figures.trimMs = engine::giveFreeHeapBack();
    return figures;
  }

 private:
  /// The replay of a muster, which goes back to the lobby by itself. The report is then deleted, as a player clears
  /// the mail box: the round files it in the game's mail alone, so that is all that the deletion's answer removes.
  void battle() {
    const PostId report = replayBattle({.massBattle = true});
    playUntil([] { return false; }, 2s);
    playUntil([this] { return player_.sceneType() == SceneType::Lobby; }, 120s);
    GamePostManager::getInstancePtr()->removePostIndex(report);
    idle(2s);
  }

  void map() {
    openCityMap(player_);
    idle(3s);
    player_.tap("button_lobby");
    idle(kViewChange);
    player_.settle();
  }

  /// A screen of the HUD, opened by its button, looked at and closed.
  void visit(const char* button) {
    player_.tap(button);
    player_.settle();
    idle(2s);
    closeAll();
  }

  /// The gym's training, from the ring of its member of staff.
  void facility() {
    press(player_, openRing(player_, SchoolNpc::Training), 1);
    player_.settle();
    idle(2s);
    closeAll();
  }

  /// A fight in the arena, to its result and back to the lobby.
  void arena() {
    player_.tap("button_arena");
    player_.settle();
    player_.tap("button_battle_start");
    player_.waitForScene(SceneType::ArenaPlay, 60s);
    playUntil(
        [this] {
          const auto* result = findIn<GameArenaResultUI>(player_.layer());
          return result && result->isVisible();
        },
        400s);
    idle(1s);
    player_.tap("button_lobby");
    player_.waitForScene(SceneType::Lobby, 60s);
    idle(kViewChange);
    player_.settle();
  }

  void closeAll() {
    dynamic_cast<LobbyLayer&>(player_.layer()).ALLHideUI();
    idle(1s);
  }

  template <class Screen>
  static Screen* findIn(engine::Node& node) {
    if (auto* screen = dynamic_cast<Screen*>(&node)) return screen;
    for (engine::Node* child : node.children()) {
      if (auto* screen = findIn<Screen>(*child)) return screen;
    }
    return nullptr;
  }

  void idle(Driver::Seconds duration) {
    playUntil([] { return false; }, duration);
  }

  /// Frames until the condition holds or the time is up, rasterising some.
  void playUntil(const std::function<bool()>& done, Driver::Seconds limit) {
    for (int frame = 0; frame < std::lround(limit.count() * 60) && !done(); ++frame) {
      player_.step();
      if (++frames_ % kFramesPerPicture == 0 && surface_) surface_->draw(player_.drawList());
    }
  }

  /// With the staff to open a facility, and the team and the tickets for a fight in the arena each round.
  Player player_{Account::afterTutorial().withCash(eCashType::ArenaTicket, 2 * kRounds).with([](server::User& user) {
    user.profile.level = 12;
    for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, 1);
    std::vector<CardId> team;
    for (const server::Card* card : user.cards.all(CardKind::Character)) team.push_back(card->id);
    team.resize(5);
    server::saveDeck(user, server::DeckKind::Arena, team);
  })};
  /// One frame in so many is rasterised on it, so that the graphics driver holds the textures as it does for a window.
  std::optional<engine::OffscreenSurface> surface_;
  long frames_ = 0;
  bool trims_;
};

/// Twenty rounds of the lobby, a battle, the city map, management, the shop, the mail box, a facility and a fight in
/// the arena, in one game with its embedded server.
void TwentyRoundsOfMemory(benchmark::State& state) {
  for (auto _ : state) {
    const auto play = [](bool rasterises, bool trims = false) {
      return inFreshProcess([rasterises, trims] {
        static auto* rounds = new Rounds{rasterises, trims};  // The graphics driver stays loaded to the end.
        return rounds->play();
      });
    };
    const auto drawn = play(true);
    const auto unseen = play(false);
    const auto trimmed = play(true, true);
    for (const auto& figures : {drawn, unseen, trimmed}) {
      if (!figures || figures->played != kRounds) return state.SkipWithError("the rounds did not get to the end");
    }
    state.counters["peak MB"] = drawn->peak();
    state.counters["first MB"] = drawn->rounds.front();
    state.counters["last MB"] = drawn->rounds.back();
    state.counters["live MB"] = unseen->live.back();
    state.counters["growth MB"] = unseen->growth();
    state.counters["resident growth MB"] = drawn->residentGrowth();
    state.counters["trimmed growth MB"] = trimmed->trimmedGrowth();
    state.counters["trim ms"] = drawn->trimMs;
    state.counters["slowest trim ms"] = trimmed->slowestTrimMs;
  }
  state.SetLabel(
      "budget: 300 MB at the peak, from the first rounds to the last live heap growth under 1 MB and resident under 5 "
      "MB");
}
BENCHMARK(TwentyRoundsOfMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
