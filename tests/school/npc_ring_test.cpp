/*
 * Checks the button ring around a school member and the popup that tabulates a member's values by
 * level. The ring's order and the column widths are tested first as plain calculations, then the
 * popups are opened through a driver to see that the widgets follow them. SetNpcType rebuilds the
 * ring for another member, and SetData fills the table from a member record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/records/school.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "school/facilities/level_table/game_npc_level_info_popup.h"
#include "school/facilities/level_table/level_columns.h"
#include "school/facilities/ring/game_school_npc_button_popup.h"
#include "support/screen_driver.h"

namespace {

TEST(NpcRing, TheDefaultsFrameTheMembersOwnButtons) {
  // The ring holds pointers into these vectors, as the address checks below show, so they must
  // outlive it.
  const std::vector<School_Npc_Button> defaults(2), one(1), two(2);
  EXPECT_EQ(ringOrder(defaults, one).size(), 3u);
  const auto four = ringOrder(defaults, two);
  ASSERT_EQ(four.size(), 4u);
  EXPECT_EQ(four.front(), &defaults.front());
  EXPECT_EQ(four[2], &two[1]);
  EXPECT_EQ(four.back(), &defaults.back());
  // Without default buttons there is nothing to frame, and the member's own buttons alone make no
  // ring.
  EXPECT_TRUE(ringOrder({}, two).empty());
}

TEST(NpcRing, EachMemberGetsTheButtonsOfTheFile) {
  ScreenDriver driver;
  auto& ring = driver.open<GameSchoolNpcButtonPopup>();
  struct Case {
    SchoolNpc npc;
    std::size_t buttons;
    const char* own;
  };
  for (const Case& c : {Case{SchoolNpc::Training, 3, "Training"}, Case{SchoolNpc::Station, 4, "Transport"}}) {
    ring.SetNpcType(c.npc);
    ASSERT_EQ(ring.ring().size(), c.buttons);
    // The last default closes the ring, so the member's last own button is one before it: index 1
    // of 3 for Training, index 2 of 4 for Station.
    EXPECT_EQ(ring.ring()[c.buttons - 2]->text, c.own);
    EXPECT_EQ(ring.ring().front()->popupId, PopupId::SchoolNpcInfo);
    EXPECT_EQ(ring.ring().back()->popupId, PopupId::SchoolLevelInfo);
    EXPECT_TRUE(driver.seesText(c.own));
  }
  ring.SetNpcType(SchoolNpc::Training);
  EXPECT_FALSE(driver.seesText("Transport"));
  // Station used a fourth widget; Training has three buttons, so the fourth must be hidden again.
  EXPECT_FALSE(ring.widget(3)->isVisible());
  // Number 9 lies beyond the three buttons, and such a focus must be ignored.
  EXPECT_NO_THROW(LayerEventMgr::DirectEvent(EventId::GuideFocusNpcButton, 9));
}

TEST(LevelTable, ColumnsShareTheWidthAndEachTakesItsPlace) {
  // Two value columns join a narrower level column in the ratio 0.3 to 1 to 1. Of 692, 686 is
  // shared out: 686 * 0.3 / 2.3 is about 89.5, and each value column gets about 298.3.
  const LevelColumns columns = LevelColumns::fit(692, 2);
  ASSERT_EQ(columns.widths.size(), 3u);
  EXPECT_FLOAT_EQ(columns.widths[0], 686 * 0.3f / 2.3f);
  EXPECT_FLOAT_EQ(columns.widths[1], 686 / 2.3f);
  const std::vector<float> centres = columns.centres();
  EXPECT_FLOAT_EQ(centres[0], 3 + columns.widths[0] / 2);
  // Centres count from a left edge of 3 with gaps of 2, so the third is about 3 + 89.5 + 2 + 298.3
  // + 2 + 149.1 = 543.9.
  EXPECT_FLOAT_EQ(centres[2], 3 + columns.widths[0] + 2 + columns.widths[1] + 2 + columns.widths[2] / 2);
}

TEST(LevelTable, ValuesShowADecimalOnlyWhenTheyHaveOne) {
  EXPECT_EQ(GameNpcLevelInfoPopup::valueText(12.5f), " 12.5");
  EXPECT_EQ(GameNpcLevelInfoPopup::valueText(3.f), " 3");
}

}  // namespace

namespace {

// Converts the node's middle to world coordinates, so that nodes under different parents can be
// compared.
float centreX(const engine::Node& node) {
  return node.toWorld({node.contentSize().width / 2, node.contentSize().height / 2}).x;
}

TEST(LevelTable, EveryHeaderStandsOverItsOwnColumn) {
  ScreenDriver driver;
  auto& table = driver.open<GameNpcLevelInfoPopup>();
  NpcData row;
  row.npcId = SchoolNpc::Arbeit;
  row.npcName = "Penny";
  row.worldAffectIds = {999999, 71};  // the first has no row at level 1
  row.npcMaxLevel = 3;
  table.SetData(1, &row);
  driver.step();

  const std::vector<engine::Node*> captions = driver.findAll("tap_bg1");
  const std::vector<engine::Node*> cells = driver.findAll("tap_non_select");  // the rows of levels 1 and 3
  ASSERT_EQ(captions.size(), 3u);
  // Two unselected rows with three columns each make six cells; the first three are the ones set
  // against the captions.
  ASSERT_EQ(cells.size(), 6u);
  for (int column = 0; column < 3; ++column) {
    EXPECT_NEAR(centreX(*captions[column]), centreX(*cells[column]), 1) << column;
  }
  EXPECT_TRUE(driver.get("tap_select").isVisible());
}

}  // namespace
