#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <vector>

#include "battle/flow/play/game_play_manager.h"
#include "bench/app/fresh_process.h"
#include "bench/mail/chat_entries.h"
#include "engine/platform/offscreen_surface.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture_cache.h"
#include "events/layer_event_mgr.h"
#include "mail/chat/game_chat_popup.h"
#include "server/account/user.h"
#include "server/account/wallet.h"
#include "server/cards/decks.h"
#include "server/rules.h"
#include "server/school/school.h"
#include "shop/summons/game_summons_popup_ui.h"
#include "support/battle_reports.h"
#include "support/battle_view.h"
#include "support/city_map.h"
#include "support/player.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lobby/lobby_layer.h"

// Whole frames as a window shows them: the step, the scene walk and the rasterising by the renderer of the desktop
// host, waited for to the end. Without a graphics card that is a software renderer, whose threads share the
// machine with everything else: "cpu ms" is the work of a frame, which a quiet machine spreads over its cores.

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kBudgetMs = 1000.0 / 60;
constexpr int kFrames = 600;

struct Figures {
  double p99Ms = 0;
  double meanMs = 0;
  double cpuMs = 0;  ///< The processor time of all threads in a frame, on average: what a busy machine stretches.
  int frames = 0;
  int late = 0;        ///< Frames over the budget.
  double screens = 0;  ///< How many times over a frame fills the screen, on average: what the rasteriser pays for.
};

double processMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Runs frames while `more` says so, at most `limit`, rasterising each, and gives their figures. `between` acts before
/// each frame, uncounted.
Figures watchFrames(Player& player, int limit, const std::function<bool()>& more,
                    const std::function<void(int frame)>& between = {}) {
  // Kept to the end of the process, like the driver's own: unloading the graphics driver is slow.
  static auto* surface = new engine::OffscreenSurface;
  surface->draw(player.drawList());

  Figures figures;
  std::vector<double> frames;
  const double cpuStart = processMilliseconds();
  while (std::ssize(frames) < limit && more()) {
    if (between) between(static_cast<int>(frames.size()));
    player.step();
    const auto start = std::chrono::steady_clock::now();
    surface->draw(player.drawList());
    frames.push_back(Milliseconds{player.lastFrameWork() + (std::chrono::steady_clock::now() - start)}.count());
    figures.screens += player.drawList().coverage();
  }
  if (frames.empty()) return {};
  figures.screens /= static_cast<double>(frames.size());
  figures.frames = static_cast<int>(frames.size());
  figures.cpuMs = (processMilliseconds() - cpuStart) / static_cast<double>(frames.size());
  for (const double frame : frames) figures.meanMs += frame / static_cast<double>(frames.size());
  figures.late = static_cast<int>(std::ranges::count_if(frames, [](double frame) { return frame > kBudgetMs; }));
  std::ranges::sort(frames);
  figures.p99Ms = frames[frames.size() * 99 / 100];
  return figures;
}

void report(benchmark::State& state, Figures (*watch)()) {
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    const auto figures = inFreshProcess([watch] {
      // As for a window: pictures loaded ahead of their showing are decoded in the background.
      engine::TextureCache::instance().setDecodesAhead(true);
      return watch();
    });
    if (!figures || figures->frames == 0) return state.SkipWithError("the game did not get there");
    state.SetIterationTime(figures->p99Ms / 1000);
    state.counters["mean ms"] = figures->meanMs;
    state.counters["cpu ms"] = figures->cpuMs;
    state.counters["frames"] = figures->frames;
    state.counters["late"] = figures->late;
    state.counters["screens"] = figures->screens;
  }
  state.SetLabel("budget: 16.7 ms at the 99th percentile");
}

/// The school with its whole staff, while the player walks to and fro.
void LobbyWholeFrame(benchmark::State& state) {
  report(state, [] {
    Player player{Account::afterTutorial().with([](server::User& user) {
      for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, 1);
    })};
    return watchFrames(
        player, kFrames, [] { return true; },
        [&player](int frame) {
          if (frame % 120 == 0) player.tapAt({frame / 120 % 2 ? 500.f : 900.f, 160});
        });
  });
}
BENCHMARK(LobbyWholeFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// The heaviest battle: the replay of a muster, sixty fighters with their soldiers and the HUD.
void BattleWholeFrame(benchmark::State& state) {
  report(state, [] {
    Player player{Account::afterTutorial()};
    replayBattle({.massBattle = true});
    player.waitForScene(SceneType::BattlePlay);
    waitForState(player, eGame_Play_Type::Progress);
    return watchFrames(player, 3 * kFrames, [] { return !GamePlayManager::isDecided(); });
  });
}
BENCHMARK(BattleWholeFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// The city map with the rival schools and their marches.
void CityMapWholeFrame(benchmark::State& state) {
  report(state, [] {
    Player player{Account::afterTutorial()};
    openCityMap(player);
    return watchFrames(player, kFrames, [] { return true; });
  });
}
BENCHMARK(CityMapWholeFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// A fight in the arena, five a side, from its first blow to its end.
void ArenaBattleWholeFrame(benchmark::State& state) {
  report(state, [] {
    Player player{Account::afterTutorial().with([](server::User& user) {
      user.profile.level = 12;
      std::vector<CardId> team;
      for (const server::Card* card : user.cards.all(CardKind::Character)) team.push_back(card->id);
      team.resize(5);
      server::saveDeck(user, server::DeckKind::Arena, team);
    })};
    player.tap("button_arena");
    player.settle();
    player.tap("button_battle_start");
    player.waitForScene(SceneType::ArenaPlay, 60s);
    waitForState(player, eGame_Play_Type::Progress);
    return watchFrames(player, 3 * kFrames, [] { return !GamePlayManager::isDecided(); });
  });
}
BENCHMARK(ArenaBattleWholeFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// An eleven summon for gems, from its opening through the deal to every card turned by the skip button.
void SummonPresentationWholeFrame(benchmark::State& state) {
  report(state, [] {
    Player player{Account::afterTutorial().with([](server::User& user) { user.wallet.set(eCashType::Gem, 5000); })};
    player.open(PopupId::Summons);
    player.run(0.5s);
    player.tap("button_char_premium");
    player.waitForMessage(MessageId::AskUseGems);
    player.confirm();
    player.waitUntil([&player] {
      const auto* popup = player.layer().FindPopupUI(PopupId::SummonsDirection);
      return popup && popup->isVisible();
    });
    bool skipped = false;
    return watchFrames(
        player, kFrames, [] { return true; },
        [&player, &skipped](int) {
          if (skipped || GameSummonsPopupUI::m_nSummonStep != GameSummonsPopupUI::kFaceDown) return;
          player.tap("button_skip");
          skipped = true;
        });
  });
}
BENCHMARK(SummonPresentationWholeFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// The chat window holding a hundred entries of five lines, dragged through from top to bottom and again.
void ChatWindowWholeFrame(benchmark::State& state) {
  report(state, [] {
    Player player{Account::afterTutorial()};
    player.tap("bg_chat");
    player.settle();
    fillTheAllPlayersTab();
    LayerEventMgr::RunLayerEvent(EventId::ChatChanged);
    player.step();
    auto& lobby = dynamic_cast<LobbyLayer&>(player.layer());
    auto* chat = dynamic_cast<GameChatPopup*>(lobby.FindPopupUI(PopupId::Chat));
    if (!chat) return Figures{};
    ChatDrag drag{*chat->list()};
    return watchFrames(
        player, kFrames, [] { return true; }, [&drag](int) { drag.step(); });
  });
}
BENCHMARK(ChatWindowWholeFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
