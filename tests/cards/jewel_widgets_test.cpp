/*
 * Touches jewel widgets on the card table and compares the events they raise, then fills a panel
 * of named nodes from a jewel's bonuses and reads the texts back.
 */
#include "card_table.h"
#include "data/records/supplies.h"
#include "data/string_table.h"
#include "engine/widgets/text.h"
#include "school/facilities/jewels/jewel_affect.h"
#include "school/facilities/jewels/jewel_btn.h"
#include "school/facilities/jewels/jewel_card.h"

namespace {

using Jewels = CardTable;

TEST_F(Jewels, ASlotRaisesItsJewelAndPlaceAndAListItsJewelAlone) {
  listenTo({EventId::JewelSlotTapped, EventId::JewelTapped});
  auto& slot = lay<JewelBtn>();
  slot.setJewelId(1003);
  slot.setSlot(2);
  slot.SetImg("jewel_1003");
  slot.SetCount(0);
  EXPECT_EQ(touch(), (Events{{EventId::JewelSlotTapped, {1003, 2}}}));
  EXPECT_EQ(ui.text("num_jewel"), "");

  // The slot leaves the middle of the screen so that the next touch meets the listed jewel alone.
  slot.setPositionX(-100);
  auto& listed = lay<JewelListBtn>();
  listed.setJewelId(2006);
  listed.SetImg("jewel_2006");
  listed.SetCount(12);
  EXPECT_EQ(touch(), (Events{{EventId::JewelTapped, {2006}}}));

  for (const bool dark : {false, true}) {
    auto& material = lay<JewelCard>({dark ? 200.f : 100.f, 0});
    material.SetImg("jewel_3002");
    material.SetBlackLayer(dark);
  }
  ui.screenshot("cards_jewels");
}

TEST_F(Jewels, EachBonusHasARow) {
  auto& panel = lay<CGameUI>();
  for (int number = 1; number <= 3; ++number) {
    panel.add<engine::Node>()->setName(fmt::format("icon_{}", number));
    panel.add<engine::Text>()->setName(fmt::format("text_{}", number));
  }
  JewelAffect rows;
  // Rows are found by prefix and number, such as icon_1 and text_1, so the nodes are added and
  // named first.
  rows.SetChild(&panel, "icon_", "text_");
  EXPECT_FALSE(ui.sees("icon_1"));

  DataJewelTable jewel;
  // The kind decides how a value is written: 12.5 keeps its fraction and gains a percent sign, 2.6
  // becomes 3. Kind 78 has no text, but its icon stays.
  jewel.bonuses = {{{WorldAffectType{9}, 12.5f}, {WorldAffectType{5}, 2.6f}, {WorldAffectType{78}, 1}}};
  rows.SetAffect(&jewel);
  EXPECT_EQ(ui.text("text_1"), localText("eWORLD_JEWEL_COMBINE_TIME_PLUS") + " : 12.5%");
  EXPECT_EQ(ui.text("text_2"), localText("eWORLD_GYM_SLOT_PLUS") + " : 3");
  EXPECT_EQ(ui.text("text_3"), "");
  EXPECT_TRUE(ui.sees("icon_3"));

  // A kind of -1 hides the row's icon and text.
  jewel.bonuses[1].affectKind = WorldAffectType{-1};
  rows.SetAffect(&jewel);
  EXPECT_FALSE(ui.sees("icon_2") || ui.sees("text_2"));
}

}  // namespace
