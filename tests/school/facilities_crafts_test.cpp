/*
 * Tests the cafeteria, the jeweller, the research detail and the storeroom. Some tests call the
 * helpers behind these screens directly with rows made by hand. Others open a screen through
 * ScreenDriver, change the jobs, staff or boxes it reads from shared managers, and look at its
 * nodes. In those, an event or a setter tells the screen to read again, and step() runs before the
 * nodes are checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>

#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "school/facilities/cooking/combine_recipe.h"
#include "school/facilities/cooking/food_lines.h"
#include "school/facilities/cooking/game_food_tuvelin_combine.h"
#include "school/facilities/cooking/game_jewel_sorenna_combine.h"
#include "school/facilities/cooking/ingredient_source.h"
#include "school/facilities/research/zel_skill_popup.h"
#include "school/facilities/warehouse/npc_bellturi_inventory.h"
#include "support/json.h"
#include "support/screen_driver.h"

namespace {

struct AffectCase {
  int affect;
  float value;
  const char* text;
};

/// The places of a row's material cards that its mark, ready or not, lies over.
template <class Screen>
std::vector<std::string> marksOverMaterials() {
  ScreenDriver ui;
  ui.open<Screen>();
  ui.step();
  std::vector<std::string> faults;
  for (const char* mark : {"icon_ok", "icon_no"}) {
    for (const engine::Node* shown : ui.findAll(mark)) {
      const engine::Rect box = shown->worldBounds();
      for (int slot = 1; slot <= 4; ++slot) {
        // The holders are looked up under the mark's own parent, so a mark is compared with the
        // materials of its own row and not with those of its neighbours. A slot that the row
        // doesn't have is skipped.
        const engine::Node* holder = shown->parent()->findByName(fmt::format("node_material_{}", slot));
        if (!holder) continue;
        for (const engine::Node* card : holder->children()) {
          // The card's slot, the first picture of its layout.
          const engine::Node& layout = *card->findByName("node_material_img")->parent();
          // World bounds put both boxes in one coordinate space, however deeply the card's picture
          // is nested compared with the mark.
          const engine::Rect under = layout.children().front()->worldBounds();
          if (box.intersects(under)) faults.push_back(fmt::format("{} over material {}", mark, slot));
        }
      }
    }
  }
  return faults;
}

}  // namespace

TEST(CraftLists, ARowsMarkLiesClearOfItsMaterials) {
  EXPECT_THAT(marksOverMaterials<GameFoodTuvelinCombine>(), testing::IsEmpty()) << "the cafeteria";
  EXPECT_THAT(marksOverMaterials<GameJewelSorennaCombine>(), testing::IsEmpty()) << "the jeweller";
}

TEST(ResearchDetail, PrintsEachBonusInItsOwnForm) {
  // Only affect 1 prints as a whole number, so 2.6 becomes 3; the others get one decimal and a
  // percent sign. 1.25 is exact in binary and lies halfway, and it rounds to the even digit,
  // giving 1.2%.
  const AffectCase cases[] = {
      {1, 2.6F, "3"},       // a count of guild helpers
      {0, 7.5F, "7.5%"},    // research speed
      {0, 20, "20.0%"},     //
      {-1, 5, "5.0%"},      // no kind of bonus: the form of every other number
      {78, 1.25F, "1.2%"},  // the end of the kinds is none either
  };
  for (const AffectCase& bonus : cases) {
    EXPECT_EQ(ZelSkillPopup::affectText(bonus.affect, bonus.value), bonus.text) << bonus.affect;
  }
}

TEST(ResearchDetail, ListsTheNeedsInOrderAndTheLastStoneWithACost) {
  DataResearch row;
  row.npcLevel = 4;
  // Only the second need is filled. The empty ones give no condition, so the list has four
  // entries: keeper level, this research, gold and stone. The pair comes out in reverse order, as
  // 5 and then 2003.
  row.needs[1] = {2003, 5};
  row.gold = 900;
  row.redStone = 30;
  row.yellowStone = 70;
  const std::vector<sConditionUI> needs = ZelSkillPopup::conditionsOf(row);
  ASSERT_EQ(needs.size(), 4U);
  EXPECT_EQ(needs[0].kind, sConditionUI::NpcLevel);
  EXPECT_EQ(needs[0].values, std::vector{4});
  EXPECT_EQ(needs[1].kind, sConditionUI::Research);
  EXPECT_EQ(needs[1].values, (std::vector{5, 2003}));
  EXPECT_EQ(needs[2].values, std::vector{900});
  // Red and yellow both have a cost, and the later one, yellow, wins. The first value says which
  // stone it is, the second how much.
  EXPECT_EQ(needs[3].values, (std::vector{2, 70}));

  // Without any stone cost the condition is still listed, with -1 for the stone, so callers can
  // count on the last entry being the stone.
  row.redStone = row.yellowStone = 0;
  EXPECT_EQ(ZelSkillPopup::conditionsOf(row).back().values, (std::vector{-1, 0}));
}

TEST(Storeroom, FillsOnlyTheFirstNumberOfItsPatchableText) {
  // The first %d is replaced wherever it stands, and everything else is copied as it is. A text
  // without %d comes back unchanged.
  EXPECT_EQ(NpcBellturiInventory::fillFirstNumber("Needs Bellturi at level %d", 4), "Needs Bellturi at level 4");
  // A stray placeholder of a patched table is shown, never read as a format.
  EXPECT_EQ(NpcBellturiInventory::fillFirstNumber("%s at %d, then %d %n", 25), "%s at 25, then %d %n");
  EXPECT_EQ(NpcBellturiInventory::fillFirstNumber("No number", 3), "No number");
}

TEST(Cafeteria, ShowsTheFirstStoneWithACost) {
  // Here the first stone with a cost wins, blue before yellow, while the research detail takes the
  // last one. A recipe without any cost falls back to the red icon with 0.
  CombineRecipe recipe;
  recipe.blueStone = 5;
  recipe.yellowStone = 7;
  EXPECT_EQ(shownStone(recipe).icon, "ui_icon_bluestone.png");
  EXPECT_EQ(shownStone(recipe).cost, 5);
  EXPECT_EQ(shownStone(CombineRecipe{}).cost, 0);
  EXPECT_EQ(shownStone(CombineRecipe{}).icon, "ui_icon_redstone.png");
}

TEST(Cafeteria, CutsADescriptionIntoTwoLines) {
  EXPECT_EQ(splitLines("One line"), (std::pair<std::string, std::string>{"One line", ""}));
  // Text after a second break is dropped, not joined to the second line.
  EXPECT_EQ(splitLines("One<br>two<br>three"), (std::pair<std::string, std::string>{"One", "two"}));
}

TEST(Cafeteria, AJobWhoseRecipeIsGoneShowsNoDishOfAnEarlierJob) {
  ScreenDriver ui;
  auto& screen = ui.open<GameFoodTuvelinCombine>();
  auto& cook = GlobalGameEventMgr::getInstancePtr()->foodCook.add();
  cook.setTimes(600, 600);
  cook.recipeId = 1;
  LayerEventMgr::DirectEvent(EventId::CookingChanged);
  ui.step();
  EXPECT_EQ(ui.text("text_food_name_cooked"), "Rice Ball");

  // The same job now names a recipe that doesn't exist. The name and the picture drawn for recipe
  // 1 have to be cleared, not just left without an update.
  cook.recipeId = 999;
  LayerEventMgr::DirectEvent(EventId::CookingChanged);
  ui.step();
  EXPECT_EQ(ui.get<engine::Text>("text_food_name_cooked").text(), "");
  EXPECT_TRUE(ui.get("node_food_card > node_material_img").children().empty());
  (void)screen;
}

TEST(Cafeteria, FindItTakesTheNearestRivalInReachThatLeavesTheIngredient) {
  ScreenDriver ui;
  constexpr int kPunk = 300001;
  constexpr int kRice = 1;
  constexpr int kEgg = 2;
  const engine::Vec2 home{100, 200};
  const auto monster = [](int level, engine::Vec2 tile) {
    return WorldSearchData{.kind = WorldSearchKind::Monster, .tile = tile, .dataId = kPunk, .level = level};
  };
  // Rice is left at levels 1 and 9, egg at 2.
  const std::vector<WorldSearchData> found{monster(9, {101, 200}), monster(1, {104, 210}), monster(1, {102, 202}),
                                           monster(2, {100, 201})};
  // The level limit is applied before the distance. Seen from (100, 200), the level 9 rival at
  // (101, 200) is nearest for rice but is ruled out at reach 1, which leaves (102, 202) ahead of
  // (104, 210).
  const auto tileOf = [&](int ingredient, int reach) {
    const auto source = nearestIngredientSource(ingredient, found, reach, home);
    return source ? std::optional{source->tile} : std::nullopt;
  };
  EXPECT_EQ(tileOf(kRice, 1), (engine::Vec2{102, 202})) << "the nearer of the two that a newcomer may hunt";
  EXPECT_EQ(tileOf(kRice, 9), (engine::Vec2{101, 200})) << "the nearest, once its level is in reach";
  EXPECT_EQ(tileOf(kEgg, 1), std::nullopt) << "egg only from a level out of reach";
  EXPECT_EQ(tileOf(kEgg, 2), (engine::Vec2{100, 201}));
  // With nothing found on the map there is no source, however high the reach.
  EXPECT_EQ(nearestIngredientSource(kRice, {}, 25, home), std::nullopt);
  EXPECT_EQ(lowestIngredientLevel(kEgg), 2);
  EXPECT_EQ(lowestIngredientLevel(999), std::nullopt);
}

TEST(Storeroom, ABoxWithoutARecordShowsNoneOfItsStates) {
  LobbyNpcManager::getInstancePtr()->npcInfo(SchoolNpc::Warehouse)->level = 3;
  // The manager is shared, so a record for box 2 loaded elsewhere would make the test meaningless.
  // This makes sure that the case really is a box without a record.
  ASSERT_TRUE(std::ranges::none_of(LobbyNpcManager::getInstancePtr()->warehouse(),
                                   [](const sWarehouseInfo& box) { return box.slot == 2; }));
  ScreenDriver ui;
  auto& box = ui.open<NpcBellturiInventory>();
  box.setInvenType(2);
  ui.step();
  for (const char* state : {"node_base", "node_levelup_ing", "node_max_level", "button_levelup_ok"}) {
    EXPECT_FALSE(box.get(state)->isVisible()) << state;
  }
}

TEST(Storeroom, ABoxAtTheKeepersLevelAsksForMoreUntilTheKeepersTableSaysTheyAreAtTheTop) {
  ScreenDriver ui;
  LobbyNpcManager& school = *LobbyNpcManager::getInstancePtr();
  // The keeper and the box both stand at level 3, the point at which the box can't grow until the
  // keeper does.
  ASSERT_TRUE(school.LoadNpc(json("[2,3,0,0,0]")));
  ASSERT_TRUE(school.LoadWarehouse(json("[1,3,0,0,0]")));
  // The loaded table is edited in place, and other tests read the same row. Its top level is
  // therefore kept in a local and written back at the end. The checks in between are EXPECT and
  // not ASSERT, because an early return would skip that.
  auto& keeper = const_cast<NpcData&>(*gameTables().probe<NpcData>(toInt(SchoolNpc::Warehouse)));
  const int top = keeper.npcMaxLevel;
  auto& box = ui.open<NpcBellturiInventory>();
  box.setInvenType(1);
  ui.step();
  EXPECT_TRUE(box.get("node_max_level")->isVisible());
  // The level asked for is one above the box's own, 3 + 1.
  EXPECT_EQ(ui.text("text_condition"), "Needs Bellturi at level 4");
  keeper.npcMaxLevel = 3;
  // Editing the table raises no event, so choosing the same box again is what makes the screen
  // read the new top level.
  box.setInvenType(1);
  ui.step();
  EXPECT_EQ(ui.text("text_condition"), "Storeroom level limit");
  keeper.npcMaxLevel = top;
}
