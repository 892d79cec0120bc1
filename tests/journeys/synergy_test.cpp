/*
 * Checks the synergy screen from both ends: one test taps through the groups, filters and team
 * skills on a prepared account, the other feeds two affect records straight to the function that
 * builds the stat lines. The first compares displayed text, so its numbers depend on the two cards
 * put into the account.
 */
#include "cards/synergy/game_chemi_screen.h"
#include "cards/synergy/stat_lines.h"
#include "data/records/affect.h"
#include "server/account/user.h"
#include "support/lobby_driver.h"
#include "support/player.h"
#include "ui/framework/layer/base_layer.h"

namespace {

TEST(Synergy, GroupsShowTheirLevelsAndTheTwoScreensSwap) {
  Player player{Account::afterTutorial().with([](server::User& user) {
    user.cards.add(10101, 5);
    user.cards.add(10201, 3);
  })};
  // The screen is created and started by hand and then added to the layer, without going through a
  // lobby button.
  const auto screen = CGameUI::CreateUI<GamePlayerChemi>(&player.layer());
  screen->Start();
  player.layer().AddUIPopup(screen);
  player.run(0.5s);
  player.screenshot("synergy");
  EXPECT_TRUE(player.seesText("Lv.3(3/6)"));
  EXPECT_EQ(player.text("Text_content"), "Members gain 4% attack.");
  EXPECT_TRUE(player.sees("star_bg > star_5") && !player.sees("star_bg > star_6") && !player.sees("Text_1"));
  // The lambda runs while the finger is still down; after its release the tool tip must be gone.
  player.hold("skill_icon1 > Character_button_Skill", 0.6s, [&] {
    EXPECT_TRUE(player.seesText("First-Day Fist"));
    player.screenshot("synergy_tool_tip");
  });
  EXPECT_FALSE(player.seesText("First-Day Fist"));

  for (int taps = 0; taps < 5; ++taps) player.tap("Button_hign");
  EXPECT_TRUE(player.text("Text_Lv").starts_with("Lv.6/"));
  // The group at Lv.3 drops out under this filter and returns under the next, which in turn hides
  // groups at level 0.
  player.tap("Button_absence");
  EXPECT_FALSE(player.seesText("Lv.3(3/6)"));
  player.tap("Button_get");
  EXPECT_TRUE(player.seesText("Lv.3(3/6)") && !player.seesText("Lv.0(0/6)"));

  player.tap("Button_skill");
  player.run(0.5s);
  player.screenshot("team_skills");
  EXPECT_FALSE(player.sees("title_synergy"));
  EXPECT_TRUE(player.seesText("Lv.1(1/1)") && player.sees("Text_1"));
  EXPECT_EQ(player.text("Text_name"), "Sports Day");
  player.tap("Button_hign");
  EXPECT_TRUE(player.text("Text_Lv").starts_with("Lv.2/")) << "level 0 counts as 1";

  player.tap("Button_absence");
  player.tap("Button_all");
  player.tap(player.findAll("ListView_5 > icon").front());
  player.step();
  EXPECT_EQ(player.text("Text_name"), "Class Dismissed");
}

TEST(Synergy, StatLinesShowWhatTheBonusAdds) {
  LobbyDriver driver;
  DataAffect base;
  base.set(AFFECT_TYPE::HpPlus, 200);
  base.set(AFFECT_TYPE::CriReducePlus, 20);
  DataAffect bonus;
  bonus.set(AFFECT_TYPE::HpPlus, 10);

  std::vector<std::string> texts;
  // Joins the pieces of each line into one string, so that the whole text can be compared.
  for (const StatLine& line : statLines(base, bonus)) {
    texts.emplace_back();
    for (const StatPiece& piece : line) texts.back() += piece.text;
  }
  // 200 from the base and 10 from the bonus show as 210(+10). A line without a bonus has no
  // bracket, and one set in neither record shows 0.
  EXPECT_EQ(texts[0], "Health   210(+10)");
  EXPECT_EQ(texts[5], "Critical guard   20.0%");
  EXPECT_EQ(texts[7], "Life steal   0");
}

}  // namespace
