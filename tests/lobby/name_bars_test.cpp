#include <gtest/gtest.h>

#include "engine/widgets/text.h"
#include "lobby/school/game_lobby_npc_name_bar_ui.h"
#include "support/screen_driver.h"

namespace {

using engine::Text;

TEST(NameBars, ThePlateGrowsAndShrinksWithTheNameAndTheInfoStaysCentred) {
  ScreenDriver ui;
  auto& bar = ui.open<GameLobbyNameBarUI>();
  const auto& plate = ui.get("bg");
  const auto& name = ui.get<Text>("name");
  const float margin = plate.contentSize().width;
  for (const char* words : {"Wolfgang Amadeus", "Bo"}) {
    bar.SetNameBar(words);
    EXPECT_FLOAT_EQ(plate.contentSize().width, margin + name.contentSize().width);
    EXPECT_FLOAT_EQ(ui.get("text").position().x, plate.position().x + plate.contentSize().width / 2);
  }
}

TEST(NameBars, TheStaffHaveOneLookAtATime) {
  ScreenDriver ui;
  auto& bar = ui.open<GameLobbyNpcNameBarUI>();
  bar.SetLevel(25);
  bar.SetNameBar("Merin");
  bar.SetUnKnowInfo("Gym");
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"<Gym>"});

  bar.SetInfo("Gym");
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{"Lv.", "25", "Merin", "<Gym>"}));
  const auto& level = ui.get("num_level");
  EXPECT_GT(ui.get("npc_name").position().x, level.position().x + level.contentSize().width);
}

}  // namespace
