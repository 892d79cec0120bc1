#include <gtest/gtest.h>

#include <algorithm>

#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "engine/widgets/text.h"
#include "lobby/school/game_lobby_npc_name_bar_ui.h"
#include "lobby/school/school_signs.h"
#include "registry/school_npc.h"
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

TEST(NameBars, TheSignsToKeepClearOfAreWhereTheCampusIsPainted) {
  ScreenDriver ui;
  // The campus is painted 3600 by 720 and shown at any size: half of it here.
  constexpr engine::Size kPicture{1800, 360};
  const std::vector<engine::Rect> signs = schoolSignBoxes(kPicture);
  ASSERT_EQ(signs.size(), static_cast<size_t>(kSchoolNpcCount));
  const auto over = [&](float x) {
    // A sign's board runs either way from its building's middle, and its glyph's disc stands out on the left.
    return std::ranges::count_if(signs, [&](const engine::Rect& sign) {
      return sign.x < x - 40 && sign.maxX() > x + 40 && sign.y > kPicture.height / 2 && sign.maxY() < kPicture.height;
    });
  };
  EXPECT_EQ(over(kPicture.width / 2), 1) << "the main hall's banner";
  for (const NpcData& staff : gameTables().all<NpcData>()) {
    if (staff.npcId == SchoolNpc::President) continue;
    const float x = kPicture.width / 2 + staff.npcPos.x / 2;
    EXPECT_EQ(over(x), 1) << staff.npcName;
    const auto sign = std::ranges::find_if(signs, [&](const engine::Rect& each) { return each.contains({x, each.y}); });
    ASSERT_NE(sign, signs.end());
    // As painted, the sign and its disc are 45 high and reach 93 left of the building's middle.
    EXPECT_NEAR(sign->x, x - 46.4, 0.5) << staff.npcName;
    EXPECT_NEAR(sign->height, 22.4, 0.5) << staff.npcName;
  }
}

}  // namespace
