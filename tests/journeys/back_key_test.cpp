/*
 * Presses the back key at five moments before the lobby and expects the same answer at each: the
 * first press asks whether to quit, the second takes the question away and leaves the screen as it
 * was, and a third followed by a confirmation ends the game. Each Moment brings a freshly launched
 * player to its place through a function, so a new moment needs only another entry in the table.
 */
#include <gtest/gtest.h>

#include "support/player.h"

namespace {

/// A moment on the way into the game, reached from a game started before the title's first frame, and what shows
/// there that the back key must leave alone.
struct Moment {
  // Becomes part of the test's name, so it must be unique and may hold only letters, digits and
  // underscores.
  const char* name;
  void (*reach)(Player& player);
  // Stays null where there is no widget to look for; the check after the question closes is then
  // skipped.
  const char* shown = nullptr;
};

void logOut(Player& player) {
  player.install(Account::afterTutorial());
  player.goToLobby();
  player.open(PopupId::PlayerOption);
  player.tap("button_logout");
  player.confirm();
  player.waitForScene(SceneType::Login);
  player.waitFor("button_start");
}

const Moment kMoments[] = {
    {"TheTitlesFirstFrame", [](Player& player) { player.step(); }},
    {"TheLogos", [](Player& player) { player.waitFor("logos"); }, "logos"},
    {"TheTerms", [](Player& player) { player.waitFor("check_box_1", 10s); }, "check_box_1"},
    {"TouchToStart",
     [](Player& player) {
       player.install(Account::afterTutorial());
       player.goToTouchToStart();
     },
     "text_touch"},
    {"TheWayInAfterLoggingOut", logOut, "button_start"},
};

class BackKey : public testing::TestWithParam<Moment> {};

TEST_P(BackKey, ClosesAnOpenBoxAndOtherwiseAsksBeforeTheGameEnds) {
  Player player{Player::Launch{}};
  GetParam().reach(player);
  // The step lets a frame pass, so that the key has taken effect before the next check.
  const auto back = [&] {
    player.back();
    player.step();
  };

  back();
  EXPECT_TRUE(player.seesMessage(MessageId::AskExit));
  back();
  EXPECT_FALSE(player.seesMessage(MessageId::AskExit));
  EXPECT_FALSE(player.hasQuit());
  if (const char* shown = GetParam().shown) {
    EXPECT_TRUE(player.sees(shown));
  }

  back();
  player.confirm();
  EXPECT_TRUE(player.hasQuit());
}

INSTANTIATE_TEST_SUITE_P(StartUp, BackKey, testing::ValuesIn(kMoments),
                         [](const testing::TestParamInfo<Moment>& info) { return std::string{info.param.name}; });

}  // namespace
