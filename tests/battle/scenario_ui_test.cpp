/*
 * Plays a scenario of one scene with a layout that lacks many widgets. Both files are written to
 * the driver's data folder, and the scenario is then opened, left to run and tapped through like
 * any other.
 */
#include <gtest/gtest.h>

#include "battle/screens/story/game_scenario_ui.h"
#include "engine/core/diagnostics.h"
#include "engine/storage/files.h"
#include "support/screen_driver.h"

namespace {

TEST(ScenarioPlayer, ALayoutWithoutSomeOfItsWidgetsStillPlays) {
  ScreenDriver driver;
  // Searched first, the folder's layout hides the game's own. This has to happen before the
  // scenario is opened.
  engine::Files::instance().addSearchPath(driver.dataDir().path(), engine::Files::Priority::First);
  driver.dataDir().write("ui/Public/Scenario/Scenario_base.xml", R"(<layout>
      <node name="node_illust_left"/>
      <text name="text_dialog_1" style="chalk"/>
      <button name="button_next" style="clear" size="* *"/>
    </layout>)");
  // There are three characters and three lines, but only the first line has a text widget, and the
  // list of emotions is one entry short.
  driver.dataDir().write("stagedata/Scenario/Bare.json", R"({"inScale": 0.8, "outScale": 1, "scene": [{
      "charImg": ["talk_jun", "talk_jun", "talk_jun"], "charShake": [true, true, true],
      "charDirection": [false, false, false], "charInOut": [true, false, true], "charEmotion": ["", "happy"],
      "mainName": "Jun", "dialogue": ["One", "Two", "Three"]}]})");

  auto& scenario = driver.open<GameScenarioUI>();
  scenario.SetScenarioFile(false, "Bare");
  driver.run(std::chrono::seconds{1});
  EXPECT_EQ(driver.text("text_dialog_1"), "One");
  EXPECT_EQ(driver.get("node_illust_left").children().size(), 1U);
  // There is no second scene, so one tap ends the scenario.
  driver.tap("button_next");
  EXPECT_FALSE(scenario.isVisible());
  EXPECT_FALSE(engine::diagnostics::take().empty()) << "the missing widgets are reported";
}

}  // namespace
