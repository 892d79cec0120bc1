/*
 * Puts a rival with a sixteen-character name at the head of the arena ranking and checks how the
 * row copes in windows of three sizes. Each parameter pairs a window with a name; the rival is
 * added before the ranking is opened, so the list already contains the name when it loads. The
 * text must be cut with an ellipsis while staying legible, inside its box and clear of the tier
 * icon.
 */
#include <gtest/gtest.h>

#include "arena/ranking/game_arena_rank_cell.h"
#include "arena/ranking/game_arena_rank_ui.h"
#include "engine/widgets/text.h"
#include "support/arena_journey.h"
#include "support/engine/screen_fit.h"
#include "support/other_player.h"
#include "support/player.h"
#include "support/shown_widgets.h"

namespace {

struct LongName {
  engine::Size window;
  const char* name;
};

class ArenaNames : public testing::TestWithParam<LongName> {};

// A name of sixteen wide letters, or of sixteen Hangul syllables, at the top of the ranking of all players.
TEST_P(ArenaNames, ALongNameStaysInsideItsRow) {
  Player player{arenaPlayer(), GetParam().window};
  const OtherPlayer leader = player.addPlayer(arenaPlayer().named(GetParam().name).with([](server::User& user) {
    user.store.get<server::Standing>(user.id).points = 9000;
  }));
  player.tap("button_arena");
  player.settle();
  // Asking for the popup shows it anew, on its first tab.
  auto* arena = shownPopup<GameArenaRankUI>(player, PopupId::ArenaRank);
  ASSERT_NE(arena, nullptr);
  player.tap("button_tap_rank_all");
  player.settle();
  // Rows of other players are skipped, so without this flag the test would pass if the rival's row
  // never appeared.
  bool seen = false;
  for (GameArenaRankCell* cell : shownWidgets<GameArenaRankCell>(*arena)) {
    const auto& name = dynamic_cast<const engine::Text&>(*cell->get("text_player_name"));
    // The shown name is shortened, so only its start can be matched. Six bytes are six letters W
    // or two whole Hangul syllables of three bytes each.
    if (!name.text().starts_with(std::string_view{GetParam().name}.substr(0, 6))) continue;
    seen = true;
    EXPECT_GE(name.shownFontSize(), 16) << name.text() << " shrinks past reading";
    EXPECT_TRUE(name.text().ends_with("...")) << name.text() << " is cut with an ellipsis";
    EXPECT_FALSE(name.overflows()) << name.text() << " runs out of its box";
    EXPECT_LE(name.worldBounds().maxX(), cell->get("node_tier_icon")->worldBounds().x) << "the name runs into the tier";
  }
  EXPECT_TRUE(seen) << "the leader's row shows";
  expectFits(player, *arena, Placement::Centred, fmt::format("arena_rank_long_name_{}", GetParam().window.width));
}

INSTANTIATE_TEST_SUITE_P(Windows, ArenaNames,
                         testing::Values(LongName{{1280, 720}, "WWWWWWWWWWWWWWWW"},
                                         LongName{kWideWindow, "WWWWWWWWWWWWWWWW"},
                                         LongName{kNarrowWindow, "한글로지은아주긴이름입니다하나둘"}),
                         [](const testing::TestParamInfo<LongName>& info) {
                           // The size alone names the case, so two entries with equal windows
                           // would clash.
                           return fmt::format("{}x{}", info.param.window.width, info.param.window.height);
                         });

}  // namespace
