/*
 * Plays won stages through to the result screen and checks what it shows, pays and starts next.
 * Some tests fight a real stage with a Campaigner, so the rewards in m_StageInfo and the screen
 * come out of the battle. Others call showResult, which sets the global stage id and star flags
 * and then opens the screen over them; rewards or the repeat switch have to be set before that
 * call. The fighters' gauges are checked twice, frame by frame on the screen and as plain numbers
 * through planMoves.
 */
#include <gmock/gmock.h>

#include "battle/screens/clear/game_exp_progress_ui.h"
#include "battle/screens/clear/game_stage_clear_ui.h"
#include "cards/widgets/battle/game_exp_char_card.h"
#include "data/records/grades.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "net/connection/network_mgr.h"
#include "net/requests/stages/network_stage.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "server/account/card.h"
#include "server/cards/card_rules.h"
#include "server/cards/decks.h"
#include "support/campaigner.h"
#include "support/engine/screen_fit.h"

namespace {

using enum eCashType;
using testing::ElementsAre;

// Returns as soon as Button_next is there, so a caller that compares finished figures lets the
// screen run on first.
void win(Campaigner& player) {
  player.fight(Campaigner::kPunk);
  player.waitFor("Button_next", 90s);
}

/// The screen alone, for a result that the test makes up.
void showResult(Player& player, StageId stage, std::array<bool, 3> stars) {
  // The screen takes its stage and stars from these globals, so both are set before it is created
  // and started.
  NGameDbMgr::getInstancePtr()->chapter.playStage = stage;
  GamePlayManager::g_bStageStar = stars;
  const auto screen = CGameUI::CreateUI<GameStageClearUI>(&player.layer());
  // Tests find the screen by this name, both to look inside it and to remove it before the next
  // one opens.
  screen->setName("result");
  screen->Start();
  player.layer().AddUIPopup(screen);
  screen->setVisible(true);
  player.waitUntil([&] { return player.sees("Button_ok"); });
}

/// The smallest size on the screen of the shown texts under `root` that hold `words`; none gives 0.
float smallestTextHolding(const engine::Node& root, std::string_view words) {
  // Zero doubles as "nothing found yet", so a minimum is taken only after a first size is known. A
  // caller that demands a size therefore also fails when the words are missing.
  float smallest = 0;
  for (const auto& child : root.children()) {
    const float inner = smallestTextHolding(*child, words);
    if (inner > 0) smallest = smallest == 0 ? inner : std::min(smallest, inner);
    const auto* text = dynamic_cast<const engine::Text*>(child.get());
    // The walk goes into hidden nodes too, so visibility is asked of the text together with its
    // parents.
    if (!text || !text->isVisibleInTree() || text->text().find(words) == std::string::npos) continue;
    // The font size is multiplied by the height that one local unit has on the screen: size 40
    // inside a card drawn at half scale counts as 20.
    const float size = text->shownFontSize() * (text->toWorld({0, 1}).y - text->toWorld({0, 0}).y);
    smallest = smallest == 0 ? size : std::min(smallest, size);
  }
  return smallest;
}

TEST(Stage, AClearedStagePaysAndIsStillClearedAfterARestart) {
  Campaigner player;
  const auto gold = player.cash(Gold);
  player.openStage(2);
  win(player);
  player.run(4s);
  // A copy, since the sums are needed again after the relogin. The user info below is a reference
  // and is read only before it.
  const sNetStageInfo pay = NNetworkStage::getInstancePtr()->m_StageInfo;
  const sNetUserInfo& me = NNetworkMgr::getInstancePtr()->userInfo();
  EXPECT_TRUE(player.sees("star1") && player.sees("star2") && player.sees("star3"));
  EXPECT_TRUE(player.seesText(fmt::format("+{}", pay.nUserExp)));
  EXPECT_THAT(player.text("level_num_progress"), testing::StartsWith(fmt::format("{}/", me.exp)));
  EXPECT_TRUE(player.seesText(std::to_string(pay.nGold)));
  player.screenshot("stage_clear");

  player.tap("Button_ok");
  player.waitFor("stage_2 > star_on_3");
  player.relogin();
  player.goToMap();
  // The screen was checked for nGold alone, but the wallet must hold the bonus gold as well.
  EXPECT_EQ(player.cash(Gold), gold + pay.nGold + pay.nBonusGold);
  // Stage 2 brought three of the six stars, so the account came with three. The 30 is three stars
  // for each of the chapter's ten stages.
  EXPECT_EQ(player.text("grade_num"), "6/30");
  EXPECT_TRUE(player.sees("stage_3 > bg_on"));
}

TEST(Stage, NextStartsTheFollowingStage) {
  Campaigner player{Account::afterTutorial(), {2340, 1080}};
  player.openStage(2);
  win(player);
  player.run(2s);
  player.screenshot("stage_clear_wide");
  // Drops the commands sent so far. Otherwise the StageStart of the fight just won would be
  // counted below, and the total would be 2.
  player.takeCommands();
  player.tap("Button_next");
  // The button goes dead with the first tap, so a second one cannot send another start.
  EXPECT_FALSE(player.get<engine::Widget>("Button_next").isTouchEnabled());
  player.waitUntil([] { return NGameDbMgr::getInstancePtr()->chapter.playStage == 10003; });
  EXPECT_EQ(player.sent(CommandId::StageStart), 1);
}

TEST(Stage, AutomaticRepeatStartsTheSameStageAgain) {
  Campaigner player;
  player.openStage(2);
  player.tap("check_auto");
  win(player);
  // Read after the win, when the first start is already paid, so the difference below is the price
  // of the repeat alone.
  const auto energy = player.cash(Energy);
  const int cost = std::stoi(player.text("Button_replay > name"));
  // Nothing is tapped from here on: the screen has to leave by itself.
  player.waitUntilGone("Button_next");
  player.waitForScene(SceneType::NormalPlay);
  EXPECT_EQ(player.cash(Energy), energy - cost);
  EXPECT_EQ(NGameDbMgr::getInstancePtr()->chapter.playStage, 10002U);
}

TEST(Stage, AFullInventoryStopsTheRepeatAndTheReplay) {
  Campaigner player;
  ItemManager& items = *ItemManager::getInstancePtr();
  while (items.CharInvenCheck()) items.CreateItem(10101, 1, 1, false);
  // No fight ticks the box in this test, so the switch is set directly, before the screen opens.
  GamePlayManager::g_bAutoRepeat = true;
  showResult(player, 10001, {true, true, true});
  player.waitForMessage(MessageId::CharInventoryFull);
  player.confirm();
  player.run(2s);
  // The first message was confirmed, so the wait below can only be met by a new one, raised by the
  // button.
  player.tap("Button_replay");
  player.waitForMessage(MessageId::CharInventoryFull);
  EXPECT_EQ(player.sent(CommandId::StageStart), 0);
}

TEST(Stage, EachStarShowsItsOwnFlagAndNoResultStallsTheScreen) {
  Campaigner player;
  NNetworkStage::getInstancePtr()->m_StageInfo = {.nUserExp = 20,
                                                  .nCardExp = 30,
                                                  .nGold = 1250,
                                                  .nStoneCount = 80,
                                                  .nBonusGold = 300,
                                                  .nBonusCardId = 10701,
                                                  .nBonusCardGrade = 2,
                                                  .nBonusItemId = 50101,
                                                  .nBonusItemGrade = 1};
  showResult(player, 10002, {true, false, true});
  EXPECT_TRUE(player.sees("star1") && player.sees("star3") && player.sees("star3_small"));
  EXPECT_FALSE(player.sees("star2") || player.sees("star2_small"));
  // One mark for each bonus set above: gold, card and item.
  EXPECT_EQ(player.findAll("bonus_mark").size(), 3U);
  EXPECT_FALSE(player.sees("result > shadow"));
  player.run(1s);
  // The cards are drawn small to fit the row, but their names and levels must still be read.
  for (const std::string_view words : {"Cleanup Hitter", "Roxy", "Classroom", "Pencil", "Lv"}) {
    EXPECT_GE(smallestTextHolding(player.get("result"), words), 16) << words;
  }
  player.screenshot("stage_clear_bonuses");

  constexpr StageId kUnknownStage = 10500;
  // Stage 10002 comes without stars; the unknown stage comes with its first flag set and must
  // still show none. That showResult returns at all proves that Button_ok appeared and the screen
  // did not stall.
  for (const StageId stage : {StageId{10002}, kUnknownStage}) {
    // The old screen goes first, or two nodes would answer to "result".
    player.get("result").removeFromParent();
    showResult(player, stage, {stage == kUnknownStage, false, false});
    EXPECT_FALSE(player.sees("star1"));
  }
}

/// What a fighter of the result shows: its level and its gauge.
struct FighterShown {
  bool operator<=>(const FighterShown&) const = default;
  std::string level;
  float percent = 0;
};

std::vector<FighterShown> fightersShown(Player& player) {
  std::vector<FighterShown> shown;
  const std::function<void(const engine::Node&)> search = [&](const engine::Node& node) {
    // The walk starts at the layer and turns back at a hidden node, so each card it reaches has
    // only visible parents below the layer.
    if (!node.isVisible()) return;
    if (const auto* card = dynamic_cast<const GameExpCharCard*>(&node)) {
      const auto* level = card->findByName("number");
      const auto* gauge = dynamic_cast<const engine::LoadingBar*>(card->findByName("progress_bar"));
      // Cards without a fighter are left out, so the positions in the list follow the fighters
      // shown.
      if (level && gauge && card->card()) shown.push_back({level->displayedText(), gauge->percent()});
      return;
    }
    for (const engine::Node* child : node.children()) search(*child);
  };
  search(player.layer());
  return shown;
}

// Compares levels as numbers, because as text "10" would sort before "9". "MAX" ranks as 1000,
// which holds while numbered levels stay below that.
int levelRank(const std::string& level) {
  return level == "MAX" ? 1000 : std::atoi(level.c_str());
}

class StageResultWindow : public testing::TestWithParam<engine::Size> {};

TEST_P(StageResultWindow, ShowsTheFightersNewLevelsAndTheirGaugesOnlyGoForward) {
  // The first fighter is one point short of its next level, the second of its grade's top.
  int belowTop = 0;
  // The lambda writes belowTop through a reference, so that variable is declared before the player
  // and read only once the stage is over.
  Campaigner player{Account::afterTutorial().with([&belowTop](server::User& user) {
                      const std::vector<server::Card*> team = server::deckCards(user, server::DeckKind::Stage);
                      ASSERT_GE(team.size(), 2u);
                      const int perLevel = server::gradePrices(user.game, *team[0]).expPerLevel;
                      team[0]->level = 3;
                      // One point is missing, so the smallest gain crosses into the next level:
                      // with 100 points to a level the fighter holds 99.
                      team[0]->exp = perLevel - 1;
                      belowTop = server::gradePrices(user.game, *team[1]).maxLevel - 1;
                      team[1]->level = belowTop;
                      team[1]->exp = perLevel - 1;
                    }),
                    GetParam()};
  player.openStage(2);
  player.fight(Campaigner::kPunk);
  player.waitFor("Button_ok", 90s);
  // No fixed time is run here, since the first reading has to catch the gauges before they leave
  // their old level.
  player.waitUntil([&] { return fightersShown(player).size() >= 2; });

  std::vector<FighterShown> last = fightersShown(player);
  // Each starts where it stood before the stage.
  EXPECT_EQ(last[0].level, "3");
  EXPECT_EQ(last[1].level, std::to_string(belowTop)) << "the top is reached by this stage";
  EXPECT_GT(last[1].percent, 90);
  for (int frame = 0; frame < 900; ++frame) {
    player.step();
    const std::vector<FighterShown> now = fightersShown(player);
    ASSERT_EQ(now.size(), last.size());
    for (size_t at = 0; at < now.size(); ++at) {
      // The level is compared before the gauge, so a drop from 100 to 0 counts as forward when the
      // level rises: (3, 100) to (4, 0) passes, (4, 50) to (4, 40) fails.
      const auto rank = [](const FighterShown& shown) { return std::pair{levelRank(shown.level), shown.percent}; };
      EXPECT_GE(rank(now[at]), rank(last[at])) << "fighter " << at << " at frame " << frame;
    }
    last = now;
  }
  player.screenshot(fmt::format("stage_clear_fighters_{}", windowName({GetParam(), 0})));
  std::vector<FighterShown> expected;
  // The expected end is read from the server's cards after the stage, not worked out from the
  // rewards. At the top level the gauge is full whatever points the card holds; below it, 25
  // points of 100 make 25 percent.
  player.edit([&](server::User& user) {
    for (const server::Card* card : server::deckCards(user, server::DeckKind::Stage)) {
      const DataCommonGrade& grade = server::gradePrices(user.game, *card);
      const bool top = card->level >= grade.maxLevel;
      expected.push_back({top ? "MAX" : std::to_string(card->level),
                          top ? 100.f : static_cast<float>(card->exp) / static_cast<float>(grade.expPerLevel) * 100});
    }
  });
  // The deck may hold more cards than the screen shows, or fewer, so only the shared front part is
  // compared, and it must still contain both prepared fighters.
  expected.resize(std::min(expected.size(), last.size()));
  ASSERT_GE(expected.size(), 2u);
  EXPECT_EQ(expected[0].level, "4") << "a level up";
  EXPECT_EQ(expected[1].level, "MAX");
  for (size_t at = 0; at < expected.size(); ++at) {
    EXPECT_EQ(last[at].level, expected[at].level) << "fighter " << at;
    EXPECT_NEAR(last[at].percent, expected[at].percent, 0.5) << "fighter " << at;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, StageResultWindow,
                         testing::Values(engine::Size{1280, 720}, kWideWindow, kNarrowWindow), windowName);

TEST(Stage, TheGaugeMovesOnceForEachLevelThatItReachesInto) {
  using Move = GameExpProgressUI::Move;
  const Player player{Account::afterTutorial()};
  const auto span = [](int level) { return NGameDbMgr::getInstancePtr()->player.GetMaxExp(level); };
  int lastLevel = 1;
  while (span(lastLevel + 1) > 0) ++lastLevel;

  // A gain that ends exactly on the level's border gives one move up to 100 and no empty move into
  // the next level.
  EXPECT_THAT(GameExpProgressUI::planMoves(1, span(1) / 2, span(1) / 2), ElementsAre(Move{50, 100}));
  // Two whole levels and one point more: two full sweeps, then a third move that barely leaves
  // zero.
  EXPECT_THAT(GameExpProgressUI::planMoves(1, 0, span(1) + span(2) + 1),
              ElementsAre(Move{0, 100}, Move{0, 100}, testing::Field(&Move::to, testing::Lt(10))));
  // Past the last level there is nothing to fill, so twice its span still gives a single sweep and
  // the surplus is dropped.
  EXPECT_THAT(GameExpProgressUI::planMoves(lastLevel, 0, 2 * span(lastLevel)), ElementsAre(Move{0, 100}));
}

}  // namespace
