/*
 * Follows quests from progress to payment in the lobby: daily quests, points rewards and
 * achievements that advance by steps. Progress is mostly planted in the server's user before
 * login, then claimed through the same buttons a player taps. The checks read the screen, the
 * player's cash, the commands sent and the game's own quest manager. The later tests repeat at
 * three window sizes, because they also judge how the lists and rewards are laid out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "player/quests/achieve_quest_mgr.h"
#include "server/account/wallet.h"
#include "server/rules.h"
#include "support/campaigner.h"
#include "support/engine/screen_fit.h"
#include "support/first_day.h"
#include "support/player.h"
#include "support/school_round.h"
#include "support/text_size.h"
#include "ui/framework/base/game_ui.h"

namespace {

using testing::Contains;
using testing::Not;

/// The texts of that name in the list, from the top.
std::vector<std::string> column(Player& player, const char* name) {
  std::vector<engine::Node*> nodes = player.findAll(name);
  // World y grows upwards, so sorting from the greatest down puts the top row first. Callers rely
  // on this: front() is the highest row and back() the lowest, whatever order findAll gives.
  std::ranges::sort(nodes, std::greater{}, [](const engine::Node* node) { return node->toWorld({}).y; });
  std::vector<std::string> texts;
  texts.reserve(nodes.size());
  for (engine::Node* node : nodes) texts.push_back(player.text(node));
  return texts;
}

void openQuests(Player& player) {
  player.tap("button_quest");
  // Waits for the tab button and then a second more, so callers can tap within the window at once.
  player.waitFor("button_achive");
  player.run(1s);
}

TEST(Lobby, AFinishedQuestComesFirstAndItsPointsOpenAReward) {
  Player player{
      Account::afterTutorial().with([](server::User& user) { user.addQuestProgress(QuestType::ArenaBattle, 2); })};
  EXPECT_FALSE(player.get("node_quest_alram").children().empty());
  openQuests(player);
  EXPECT_EQ(column(player, "title_quest").front(), "Main Event");
  EXPECT_THAT(column(player, "num_state"), Contains("0/3"));
  player.screenshot("quests");

  player.tap("button_point_reward_30");
  player.run(1s);
  player.screenshot("quest_points");
  // Empties the record of commands, so the check below sees only what the refused claim sent.
  player.takeCommands();
  // The quest rows have buttons of this name too; the last one found is taken as the popup's.
  player.tap(player.findAll("button_reward").back());
  player.confirm();
  EXPECT_THAT(player.takeCommands(), Not(Contains("quest_point_reward"))) << "there are no points yet";
  player.run(1s);
  player.tap("button_exit");
  player.run(1s);

  player.tap("button_reward");
  player.settle();
  EXPECT_EQ(player.text("num_quest_point_now"), "20");
  EXPECT_EQ(column(player, "title_quest").front(), "Morning Rounds");

  player.run(4s);
  // Gold is read after the quest's own reward has had time to arrive, so the rise checked below
  // belongs to the points reward.
  const auto gold = player.cash(eCashType::Gold);
  player.tap("button_point_reward_30");
  player.run(1s);
  player.tap("button_reward");
  player.settle();
  EXPECT_GT(player.cash(eCashType::Gold), gold);
  EXPECT_TRUE(player.sees("img_check_30"));
}

TEST(Lobby, AnAchievementShowsItsStepAndTheOneBefore) {
  Player player{
      Account::afterTutorial().with([](server::User& user) { user.addQuestProgress(QuestType::StageClear, 2); })};
  openQuests(player);
  player.tap("button_achive");
  EXPECT_FALSE(player.sees("node_daily_quest"));
  EXPECT_EQ(column(player, "title_quest").front(), "Taking Back the Town");
  player.tap("button_reward");
  player.settle();
  player.run(4s);
  EXPECT_FALSE(player.sees("text_reward_complete")) << "what is taken goes to the end";
  // The claimed row has moved to the end of the list, out of sight, so the list is wheeled down
  // before the row is looked for.
  for (int turn = 0; turn < 10; ++turn) player.wheelAt({900, 300}, -10);
  player.run(1s);
  player.screenshot("achievements");
  EXPECT_TRUE(player.sees("text_reward_complete"));
  EXPECT_EQ(column(player, "title_quest").back(), "Taking Back the Town");
}

TEST(Lobby, AQuestFinishedInAStageBadgesTheButtonAndPays) {
  // Starts one stage short. Progress 1 leaves the badge empty, and the stage won below makes it 2,
  // the same progress that lets the test above claim this achievement.
  Campaigner player{
      Account::afterTutorial().with([](server::User& user) { user.addQuestProgress(QuestType::StageClear, 1); })};
  EXPECT_TRUE(player.get("node_quest_alram").children().empty());
  player.openStage(2);
  player.winAndLeave();
  player.tap("button_lobby");
  player.waitFor("school");
  player.run(3s);
  EXPECT_FALSE(player.get("node_quest_alram").children().empty());

  openQuests(player);
  player.tap("button_achive");
  EXPECT_EQ(column(player, "title_quest").front(), "Taking Back the Town");
  // Read after the stage is won and left, so whatever the stage itself paid is not counted as the
  // achievement's reward.
  const auto gems = player.cash(eCashType::Gem);
  player.tap("button_reward");
  player.settle();
  EXPECT_GT(player.cash(eCashType::Gem), gems);
}

/// The row of the list that tells of that step, by its wording.
engine::Node& questRow(Player& player, const std::string& info) {
  for (engine::Node* text : player.findAll("text_quest_info")) {
    // The wording must match exactly, and texts in a hidden part of the window are passed over.
    // The parent is returned so that callers can find the button and the state of this very row.
    if (text->isVisibleInTree() && player.text(text) == info) return *text->parent();
  }
  // Throwing keeps the returned reference valid in every case; the test framework reports the
  // exception as a failure.
  throw std::runtime_error("no row says " + info);
}

/// The step of the quest that the game holds.
int stepOf(uint32_t quest) {
  for (const sQuestRunInfo* run : NAchieveQuestMgr::getInstancePtr()->quests(DataQuestList::Category::Stepped)) {
    if (run->questId == quest) return run->step;
  }
  // A quest the manager does not hold gives 0, which cannot be mistaken for the step 3 expected
  // below.
  return 0;
}

// The next step of an achievement once began at nothing, so that "Gain 5 fighters" read 0/5 after eleven summoned.
class FighterSteps : public testing::TestWithParam<engine::Size> {};

TEST_P(FighterSteps, ANewcomerWhoSummonsElevenClaimsTheFirstTwoStepsAtOnce) {
  constexpr uint32_t kNewFriends = 203;
  Player player{Account::afterTutorial().with([](server::User& user) {
                  // With gems in plenty and no eleven-summon tickets, the summoning has to be paid
                  // in gems.
                  user.wallet.set(eCashType::Gem, 5000);
                  user.wallet.set(eCashType::CharElevenSummonTicket, 0);
                }),
                GetParam()};
  summonElevenForGems(player);
  // Two screens lie over the lobby after the summoning, and the quest button can be tapped only
  // once both are left.
  for (int screen = 0; screen < 2; ++screen) {
    player.back();
    player.run(1s);
  }

  openQuests(player);
  player.tap("button_achive");
  player.run(1s);
  // Eleven fighters meet the step of 2 and the step of 5 but not the step of 15. Two claims
  // therefore bring the quest to step 3, where it stays.
  player.tap(questRow(player, "Gain 2 fighters.").findByName("button_reward"));
  player.settle();
  player.run(4s);
  const std::string size = fmt::format("{:.0f}x{:.0f}", GetParam().width, GetParam().height);
  player.screenshot("quests_fighters_after_claim_" + size);
  // The row is looked up again, since the claim has replaced the wording of the first step with
  // that of the second.
  engine::Node& next = questRow(player, "Gain 5 fighters.");
  EXPECT_EQ(player.text(next.findByName("num_state")), "Complete");
  ASSERT_TRUE(next.findByName("button_reward")->isVisibleInTree()) << "eleven are more than five";
  player.tap(next.findByName("button_reward"));
  player.settle();
  player.run(4s);
  EXPECT_EQ(stepOf(kNewFriends), 3);

  player.relogin();
  // The game's state is loaded anew by the login, so the step read here no longer rests on what
  // the client noted when it claimed.
  EXPECT_EQ(stepOf(kNewFriends), 3) << "the server paid the second step";
  openQuests(player);
  player.tap("button_achive");
  player.run(1s);
  EXPECT_THAT(player.text(questRow(player, "Gain 15 fighters.").findByName("num_state")), testing::EndsWith("/15"));
}

INSTANTIATE_TEST_SUITE_P(Windows, FighterSteps, testing::Values(engine::Size{1280, 720}, kWideWindow, kNarrowWindow),
                         windowName);

// A threshold that pays two rewards once showed them beside two empty slot frames.
class PointRewards : public testing::TestWithParam<engine::Size> {};

TEST_P(PointRewards, ShowOnlyTheSlotsTheyFillCentredInTheWindow) {
  Player player{Account::afterTutorial(), GetParam()};
  openQuests(player);
  player.tap("button_point_reward_30");
  player.run(1s);
  const engine::Node& popup = *player.layer().FindPopupUI(PopupId::QuestRewardPoint);
  expectFits(player, popup, Placement::Centred, "quest_point_rewards");
  // The bounds start inverted, so the first visible frame sets both. Frames spanning 500 to 580
  // and 600 to 680 give left 500, right 680 and a middle of 590.
  float left = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
  int shown = 0;
  for (int cell = 1; cell <= 4; ++cell) {
    const engine::Node& holder = *popup.findByName(fmt::format("node_reward_icon_{}", cell));
    const engine::Node& frame = *holder.parent();
    // Hidden frames count neither as shown nor towards the middle. A visible frame must hold at
    // least one visible item.
    if (!frame.isVisibleInTree()) continue;
    ++shown;
    const bool filled =
        std::ranges::any_of(holder.children(), [](const engine::Node* item) { return item->isVisible(); });
    EXPECT_TRUE(filled) << "slot " << cell << " stands empty";
    left = std::min(left, frame.worldBounds().x);
    right = std::max(right, frame.worldBounds().maxX());
  }
  // Stops here if no frame was seen: the bounds would still hold their starting values, and their
  // middle would mean nothing.
  ASSERT_GT(shown, 0);
  EXPECT_LT(shown, 4) << "the threshold pays fewer rewards than there are slots";
  // The claim button stands in the middle of the window's column.
  EXPECT_NEAR((left + right) / 2, player.get("button_reward").worldBounds().center().x, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Windows, PointRewards, testing::Values(engine::Size{1280, 720}, kWideWindow, kNarrowWindow),
                         windowName);

// The counts on the rewards of the quests' rows were drawn at 14 pixels in a window of the design's size.
class QuestRewardCounts : public testing::TestWithParam<engine::Size> {};

TEST_P(QuestRewardCounts, ReadAtTheSmallestSizeOfTheLookAndStayInsideTheirIcons) {
  Player player{Account::afterTutorial(), GetParam()};
  openQuests(player);
  // The smallest text size is checked only in the 1280 by 720 window; staying inside the icon is
  // checked at every size.
  const bool designSize = GetParam() == engine::Size{1280, 720};
  for (const char* tab : {"button_day", "button_achive"}) {
    SCOPED_TRACE(tab);
    player.tap(tab);
    player.run(1s);
    int counts = 0;
    for (engine::Node* holder : player.findAll("node_reward_icon")) {
      engine::Node* count = holder->findByName("num");
      // Passes over holders on the hidden tab and rewards that show no count.
      if (!holder->isVisibleInTree() || !count || player.text(count).empty()) continue;
      ++counts;
      if (designSize) {
        EXPECT_GE(smallestTextSize(*count), 16 - 0.01f) << player.text(count);
      }
      const engine::Rect icon = holder->findByName("base_frame")->worldBounds();
      // The union equals the icon only if the count lies wholly within it. An icon from 0 to 80
      // and a count from 60 to 84 unite to 0 to 84, which differs.
      EXPECT_EQ(icon.united(count->worldBounds()), icon) << player.text(count) << " leaves its icon";
    }
    // Without this, a tab whose holders were all passed over would succeed with nothing measured.
    EXPECT_GT(counts, 0);
  }
  player.screenshot(fmt::format("quest_reward_counts_{:.0f}x{:.0f}", GetParam().width, GetParam().height));
}

INSTANTIATE_TEST_SUITE_P(Windows, QuestRewardCounts,
                         testing::Values(engine::Size{1280, 720}, kWideWindow, kNarrowWindow), windowName);

}  // namespace
