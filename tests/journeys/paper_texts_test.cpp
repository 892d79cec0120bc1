/*
 * Opens the paper panels one after another in a single session and expects hollowTexts to find
 * nothing on any of them, taking a screenshot of each. Panels with an id of their own go through a
 * loop; the rankings, the guild detail, the gift and the search filter need further steps to
 * reach. Each group is hidden before the next opens, because the checks mostly look at whatever
 * popup is on top. The whole round is repeated for each window size.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "lobby/popups/game_rank_popup.h"
#include "registry/school_npc.h"
#include "server/account/user.h"
#include "server/mail/mail.h"
#include "server/school/school.h"
#include "support/engine/hollow_texts.h"
#include "support/engine/screen_fit.h"
#include "support/mail_journey.h"
#include "support/player.h"
#include "support/popup_caller.h"
#include "support/top_popup.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace std::chrono_literals;
using testing::IsEmpty;

namespace {

/// Every member of staff met, the arena open and a gift in the mail box.
Account staffMet() {
  return Account::afterTutorial().atLevel(12).with([](server::User& user) {
    for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, 1);
    server::storeGift(user, {.kind = GiftKind::Operator, .goods = {{eReward::Gold, 0, 5000}, {eReward::Gem, 0, 30}}});
  });
}

class PaperTexts : public testing::TestWithParam<engine::Size> {};

// On the paper panels the figures and names are written in ink: a white or yellow text with an ink outline, which
// reads on a picture or a dark panel, reads hollow there.
TEST_P(PaperTexts, AreWrittenInInk) {
  Player player{staffMet(), GetParam()};
  auto& lobby = dynamic_cast<LobbyLayer&>(player.layer());
  // The trace puts the panel's name into a failure, since all panels share this one check. An
  // EXPECT lets the round go on, so one run reports every panel that fails.
  const auto look = [&](engine::Node& screen, std::string_view what) {
    SCOPED_TRACE(what);
    EXPECT_THAT(hollowTexts(player, screen), IsEmpty());
    player.screenshot(fmt::format("paper_{}_{}", what, GetParam().width));
  };
  for (const auto& [id, what] :
       {std::pair{PopupId::SchoolPresident, "research"}, std::pair{PopupId::SchoolWarehouse, "safe_boxes"},
        std::pair{PopupId::ArenaDeck, "arena_team"}, std::pair{PopupId::AttendEvent, "attendance"}}) {
    player.open(id);
    player.settle();
    player.run(0.5s);
    look(topPopup(lobby), what);
    lobby.ALLHideUI();
    // Half a second after hiding, so that topPopup finds the next panel and not the one just
    // closed.
    player.run(0.5s);
  }

  auto& ranking = dynamic_cast<GameRankPopup&>(player.open(PopupId::GameRank));
  ranking.SetRankType(GameRankPopup::Tab::Players);
  player.settle();
  look(ranking, "player_ranking");
  // The guild tab comes last because the guild detail is opened from its list.
  ranking.SetRankType(GameRankPopup::Tab::Guilds);
  player.settle();
  look(ranking, "guild_ranking");
  tapTopmost(player, "button_guild_info");
  look(topPopup(lobby), "guild_detail");
  lobby.ALLHideUI();
  player.run(0.5s);

  openFirstGift(player);
  look(topPopup(lobby), "gift");
  lobby.ALLHideUI();
  player.run(0.5s);

  player.open(PopupId::WorldSearch);
  player.settle();
  player.tap("button_filter");
  player.settle();
  look(topPopup(lobby), "search_filter");
}

// Screenshots are told apart by width alone, so a size added here needs a width of its own.
INSTANTIATE_TEST_SUITE_P(Windows, PaperTexts, testing::Values(engine::Size{1280, 720}, kWideWindow, kNarrowWindow),
                         windowName);

}  // namespace
