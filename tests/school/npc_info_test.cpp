/*
 * Checks the screen that shows one school member's abilities, level-up price and figure, and the
 * rules by which the staff's level opens part-time slots. The fixture opens the screen through a
 * driver and puts the members at level 3; tests then choose a member with SetNpcType and read the
 * widgets back by name. Levels and cash sit in shared managers, so a test changes them before the
 * call that redraws. The two job board tests at the end open no screen and ask the tables and slot
 * functions directly.
 */
#include <gtest/gtest.h>

#include "battle/actors/fighter/character.h"
#include "data/records/school.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "player/item_manager.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/cash_type.h"
#include "school/facilities/npc_info/game_school_npc_info.h"
#include "school/facilities/npc_info/npc_ability_line.h"
#include "school/services/model/part_time_slots.h"
#include "support/screen_driver.h"
#include "world/map/model/world_affect_manager.h"

namespace {

void setLevel(SchoolNpc npc, int level) {
  LobbyNpcManager::getInstancePtr()->npcInfo(npc)->level = level;
}

class NpcInfo : public testing::Test {
 protected:
  // The driver and the screen are initialised before this body runs, so the screen is already open
  // when the levels change. A test has to call SetNpcType afterwards to draw from them.
  NpcInfo() {
    for (int kind = 0; kind < kSchoolNpcCount; ++kind) setLevel(SchoolNpc{kind}, 3);
  }
  // A missing widget gives a marker instead of an empty string, so a comparison with "" fails for
  // it rather than passing by accident.
  std::string text(std::string_view name) {
    auto* node = screen.get<engine::Text>(name);
    return node ? std::string{node->text()} : "(missing)";
  }
  // The name must exist on the screen, because the node is used without a null check.
  bool shows(std::string_view name) { return screen.get(name)->isVisible(); }

  ScreenDriver driver;
  // Must stay below the driver, since members are initialised in declaration order and this one
  // opens through it.
  GameSchoolNpcInfo& screen = driver.open<GameSchoolNpcInfo>();
};

TEST_F(NpcInfo, EveryAbilityLineIsWrittenWhateverThereIsToShow) {
  // Index 0 has a row, index 1 is an id without one, and index 2 lies past the end of the list.
  const int abilities[] = {56, 999999};
  const NpcAbilityLine known = NpcAbilityLine::of(abilities, 0, 3);
  EXPECT_TRUE(known.icon && known.arrow);
  EXPECT_FALSE(known.name.empty() || known.now.empty() || known.next.empty());

  const NpcAbilityLine top = NpcAbilityLine::of(abilities, 0, NpcAbilityLine::kMaxLevel);
  EXPECT_TRUE(top.icon && !top.now.empty());
  // At the top level a next value is optional, but if one is written the arrow must stand beside
  // it.
  EXPECT_TRUE(top.next.empty() || top.arrow);

  // An id without a row still yields its icon, with the three texts empty and no arrow, unlike an
  // index past the list, which yields neither picture.
  const NpcAbilityLine noRow = NpcAbilityLine::of(abilities, 1, 3);
  EXPECT_TRUE(noRow.icon);
  EXPECT_FALSE(noRow.arrow);
  EXPECT_TRUE(noRow.name.empty() && noRow.now.empty() && noRow.next.empty());

  const NpcAbilityLine past = NpcAbilityLine::of(abilities, 2, 3);
  EXPECT_FALSE(past.icon || past.arrow);
}

TEST_F(NpcInfo, AGuideFocusWithoutAMemberDoesNothing) {
  // The recruiting club's level-up is raised under the number of the first member's focus, with no payload.
  screen.SetNpcType(SchoolNpc::President);
  EXPECT_NO_THROW(LayerEventMgr::DirectEvent(npcEvent(EventId::NpcInfoChanged, SchoolNpc::Recruit)));
  EXPECT_NO_THROW(LayerEventMgr::DirectEvent(EventId::GuideFocusNpcLevelUp, 0));
}

TEST_F(NpcInfo, AnotherMemberLeavesNothingOfTheOneBefore) {
  screen.SetNpcType(SchoolNpc::Station);
  EXPECT_FALSE(text("text_3").empty());
  EXPECT_NE(text("text_redstone"), "0");
  EXPECT_NE(screen.get<engine::Text>("num", screen.get("button_complete", screen.get("node_npc_condition")))->text(),
            "0");

  // Warehouse at its top level fills fewer lines than Station and has no price, so whatever
  // Station wrote must be cleared by this draw and not just left alone.
  setLevel(SchoolNpc::Warehouse, NpcAbilityLine::kMaxLevel);
  screen.SetNpcType(SchoolNpc::Warehouse);
  EXPECT_EQ(text("text_2"), "");
  EXPECT_EQ(text("num_2"), "");
  EXPECT_EQ(text("next_2"), "");
  EXPECT_FALSE(shows("arrow_2") || shows("icon_2"));
  EXPECT_TRUE(shows("icon_1"));
  EXPECT_EQ(text("text_npc"), "NONE");
  EXPECT_EQ(text("text_gold"), "0");
  EXPECT_EQ(text("text_redstone"), "0");
  const auto* gems = screen.get<engine::Text>("num", screen.get("button_complete", screen.get("node_npc_condition")));
  ASSERT_NE(gems, nullptr);
  EXPECT_EQ(gems->text(), "0");

  // Going back proves that the lines hidden for Warehouse are made visible again.
  screen.SetNpcType(SchoolNpc::Station);
  EXPECT_TRUE(shows("icon_2") && shows("icon_3"));
}

TEST_F(NpcInfo, AtTheTopLevelNoPriceStaysMarkedAsTooDear) {
  // With no cash at all, Station's gold price cannot be paid and is drawn in the warning colour.
  for (const eCashType type : {eCashType::Gold, eCashType::RedStone, eCashType::Gem}) {
    ItemManager::getInstancePtr()->SetCash(type, 0);
  }
  engine::Node* condition = screen.get("node_npc_condition");
  const auto colourOf = [&](std::string_view name, engine::Node* parent) {
    return screen.get<engine::Text>(name, parent)->style().color;
  };
  const engine::Color white{255, 255, 255};
  screen.SetNpcType(SchoolNpc::Station);
  // This has to hold first; if no price were marked here, the white checks below would prove
  // nothing about resetting the colour.
  ASSERT_NE(colourOf("text_gold", condition), white);

  setLevel(SchoolNpc::Warehouse, NpcAbilityLine::kMaxLevel);
  screen.SetNpcType(SchoolNpc::Warehouse);
  driver.screenshot("facilities_info_top_level");
  EXPECT_EQ(colourOf("text_gold", condition), white);
  EXPECT_EQ(colourOf("text_redstone", condition), white);
  EXPECT_EQ(colourOf("num", screen.get("button_complete", condition)), white);
}

TEST_F(NpcInfo, ARedrawKeepsTheFigureAndItsLevelUp) {
  screen.SetNpcType(SchoolNpc::Training);
  // The address is kept only to compare identity: a redraw that built a new figure would give
  // another pointer.
  Character* figure = screen.figure().get();
  ASSERT_NE(figure, nullptr);
  // The flag is raised by hand, and the redraws that follow must use it up while the figure stays
  // the same object.
  LobbyNpcManager::getInstancePtr()->npcInfo(SchoolNpc::Training)->levelledUp = true;
  LayerEventMgr::DirectEvent(npcEvent(EventId::NpcInfoChanged, SchoolNpc::Training));
  screen.WealthUpdate();
  EXPECT_EQ(screen.figure().get(), figure);
  EXPECT_FALSE(LobbyNpcManager::getInstancePtr()->npcInfo(SchoolNpc::Training)->levelledUp);
}

}  // namespace

TEST(JobBoardContent, TheSlotAbilityIsReadByItsBonusNumberAndOpensASlotEveryFiveLevels) {
  ScreenDriver driver;
  for (const int level : {1, 4, 5, 10, 24, 25}) {
    const DataNpcWorldAffect* row = WorldAffectManager::GetNpcWorldAffect(56, level);
    ASSERT_NE(row, nullptr) << level;
    EXPECT_EQ(row->affectKind, WorldAffectType::ArbeitSlotPlus);
    // The division is between integers, so the value steps at multiples of five: level 4 gives 1 +
    // 0 = 1, level 5 gives 2, and level 24 gives 5.
    EXPECT_EQ(row->affectValue, static_cast<float>(1 + level / 5)) << level;
  }
}

TEST(JobBoardContent, EachSlotShowsItsLockUntilTheStaffReachItsOpeningLevel) {
  ScreenDriver driver;
  const int opening[part_time::kSlotCount] = {1, 5, 10, 15, 20, 25};
  for (int slot = 0; slot < part_time::kSlotCount; ++slot) {
    const int level = part_time::openLevel(slot);
    EXPECT_EQ(level, opening[slot]) << slot;
    EXPECT_FALSE(part_time::isLocked(level, level));
    // One level short is the boundary case: slot 1 opens at 5 and is still locked at 4.
    EXPECT_TRUE(part_time::isLocked(level, level - 1));
  }
  // No level opens a seventh slot, so nothing holds it back.
  EXPECT_EQ(part_time::openLevel(part_time::kSlotCount), 0);
  EXPECT_FALSE(part_time::isLocked(0, 0));
}
