/*
 * Feeds the world rows of JSON and checks which objects then stand on which tiles, with which
 * animation, effects and label. A typical test loads rows through the helpers of the fixture,
 * calls layOut() and then looks objects up by tile or reads the children of the object and overlay
 * layers. An object and its label are separate nodes in those two layers, so tests that remove
 * objects check the overlay as well. Most tests are about order: what a row does before or after a
 * layout, a view request or an earlier row for the same tile.
 */
#include <span>
#include <utility>
#include <vector>

#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/world.h"
#include "engine/core/diagnostics.h"
#include "engine/widgets/text.h"
#include "support/text_size.h"
#include "world/map/labels/game_avata_name_bar_ui.h"
#include "world/map/labels/game_battle_result_ui.h"
#include "world/map/objects/parts_skeleton_animation.h"
#include "world/map/objects/world_boss.h"
#include "world/map/objects/world_char.h"
#include "world/map/objects/world_main_fort.h"
#include "world/map/objects/world_monster.h"
#include "world/map/objects/world_object.h"
#include "world/map/objects/world_resource.h"
#include "world/map/screen/game_world_battle_ui.h"
#include "world/map/screen/game_world_tile_map.h"
#include "world_fixture.h"

namespace {

using namespace std::chrono_literals;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Where each label of the overlay stands, and whether it shows.
std::vector<std::pair<Vec2, bool>> labelPlaces(const engine::Node& overlay) {
  std::vector<std::pair<Vec2, bool>> places;
  for (const engine::Node* child : overlay.children()) {
    // The overlay also holds panels at another z, which are left out. The places keep the order of
    // the children, so two results are equal only if that order is unchanged too.
    if (child->zOrder() == WorldLayers::kLabelZ) places.emplace_back(child->position(), child->isVisible());
  }
  return places;
}

/// The boxes on the screen around what the shown labels of the objects draw.
std::vector<engine::Rect> shownLabelBoxes(const engine::Node& objects) {
  std::vector<engine::Rect> boxes;
  for (const engine::Node* child : objects.children()) {
    const auto* object = dynamic_cast<const WorldObject*>(child);
    // An object can lack a label, as a monster of an unknown number does, so the pointer is tested
    // before its visibility.
    if (!object || !object->label() || !object->label()->isVisible()) continue;
    boxes.push_back(object->label()->worldTransform().bounds(object->labelContent()));
  }
  return boxes;
}

// Counts pairs, not boxes: three boxes that all meet one another give 3. The second index starts
// after the first, so no box is compared with itself and no pair counts twice.
int overlaps(std::span<const engine::Rect> boxes) {
  int count = 0;
  for (std::size_t first = 0; first < boxes.size(); ++first) {
    for (std::size_t second = first + 1; second < boxes.size(); ++second)
      count += boxes[first].intersects(boxes[second]);
  }
  return count;
}

class WorldObjects : public WorldFixture {
 protected:
  // The user fills both the id and the name: school(9, {9, 20}) sends [9, 9, 20, 0, "School 9",
  // 12, 900, [], 10201, "", -1]. The guild goes in unescaped, so a quote in it would break the
  // JSON.
  void school(UserId user, Vec2 tile, DataId character = 10201, int state = 0, int shield = -1,
              std::string_view guild = "") {
    world.LoadWorldAvata(json(fmt::format(R"([{}, {}, {}, {}, "School {}", 12, 900, [], {}, "{}", {}])", user, tile.x,
                                          tile.y, state, user, character, guild, shield)));
  }
  // The number is added to 300000, so monster({9, 20}) sends the id 300001.
  void monster(Vec2 tile, int number = 1) {
    world.LoadWorldMonster(json(fmt::format("[{}, {}, {}, 3]", tile.x, tile.y, 300000 + number)));
  }
  // The kind is written twice, alone and as the leading digits of the next value: kind 2 gives 2
  // and 201, kind 99 gives 99 and 9901.
  void field(Vec2 tile, int kind = 2, int reserve = 1000) {
    world.LoadWorldRss(json(fmt::format("[{}, {}, {}, {}01, 1, {}]", tile.x, tile.y, kind, kind, reserve)));
  }
  // Opens a view request for the box around the own school. Rows sent from here until
  // markViewLoaded() count as its reply, so the order of these calls decides what stays.
  void requestView() {
    const TileBox box = NWorldObjMgr::MakeStPosAndEndPos(kHome);
    world.CacheBeforObject(box.start, box.end);
  }
  // Puts the forts on the map without layOut(): after these two calls the fort at {128, 256} can
  // be found and is no longer pending.
  void buildForts() {
    world.CreateFortOccupation();
    world.WorldFortOccupation(*map, layers);
  }
};

TEST_F(WorldObjects, ARowUpdatesItsOwnKindAndIsIgnoredOnAnother) {
  monster({9, 20});
  // The monster came first and keeps the tile; a row of another kind neither replaces nor changes
  // it.
  field({9, 20});
  EXPECT_TRUE(world.find<WorldMonster>({9, 20}));

  field({8, 20});
  const auto* first = world.find<WorldResource>({8, 20});
  field({8, 20}, 2, 400);
  // The same pointer shows that the second row updated the object in place instead of building a
  // new one.
  EXPECT_EQ(world.find<WorldResource>({8, 20}), first);
  EXPECT_EQ(first->GetReserve(), 400);

  school(kPlayer, kHome);
  EXPECT_FALSE(world.FindWorldObject(kHome)) << "the own school comes from its own record";
}

// The box reaches 3 columns and 6 rows each way. For {1, 2} the first column -2 becomes 0 while
// row -4 stays; for {510, 1020} the last row 1026 becomes 1023 while column 513 stays.
TEST_F(WorldObjects, TheViewBoxIsClampedOnTwoSides) {
  EXPECT_EQ(NWorldObjMgr::MakeStPosAndEndPos({1, 2}), (TileBox{{0, -4}, {4, 8}}));
  EXPECT_EQ(NWorldObjMgr::MakeStPosAndEndPos({510, 1020}), (TileBox{{507, 1014}, {513, 1023}}));
}

TEST_F(WorldObjects, OnlyTheViewReplyTakesUnlistedObjectsAway) {
  const Vec2 listed{9, 20}, gone{8, 20}, pushed{11, 20}, outside{13, 20};
  for (const Vec2 tile : {listed, gone, outside}) monster(tile);
  world.CreateMyAvata();
  layOut();

  requestView();
  // This row arrives after the request, so it protects its tile although the later rows do not
  // repeat it.
  monster(pushed);
  layOut();
  EXPECT_TRUE(world.FindWorldObject(gone)) << "a push came before the reply";
  EXPECT_TRUE(world.find<WorldChar>(kHome)) << "and the own school stays too";

  monster(listed);
  school(kPlayer, kHome);
  world.markViewLoaded();
  layOut();
  EXPECT_FALSE(world.FindWorldObject(gone));
  // The object outside stays without a new row because the reply speaks only for the requested
  // box.
  for (const Vec2 tile : {listed, pushed, outside}) EXPECT_TRUE(world.FindWorldObject(tile));
  EXPECT_TRUE(world.find<WorldChar>(kHome)) << "the reply lists the own school";
  EXPECT_EQ(layers.objects->children().size(), 4u);
  EXPECT_EQ(layers.overlay->children().size(), 4u) << "its label went with it";
}

TEST_F(WorldObjects, TheLeastRecentTilesAreForgottenButNeverAFort) {
  buildForts();
  for (int row = 0; row < 250; ++row) field({20, static_cast<float>(row)});
  layOut();
  constexpr int kFortTiles = 5 * 9;
  // 199 tiles are kept and the forts take 45 of them, which leaves 154 for the fields. The last
  // 154 of 250 rows begin at 96, so row 95 is gone and row 96 is still there.
  const float firstKept = 250 - (199 - kFortTiles);
  EXPECT_FALSE(world.FindWorldObject({20, firstKept - 1}));
  EXPECT_TRUE(world.FindWorldObject({20, firstKept}));
  // The forts were placed before any field and would be the first to go if they were not exempt.
  EXPECT_TRUE(world.find<WorldMainFort>({128, 256}));
}

TEST_F(WorldObjects, AFortCoversADiamondAndShowsItsHolder) {
  buildForts();
  auto* fort = world.find<WorldMainFort>({128, 256});
  ASSERT_TRUE(fort);
  int covered = 0;
  // The search area is wider than the fort on each side, so a tile wrongly given to it would raise
  // the count above 9.
  for (int column = 124; column < 133; ++column) {
    for (int row = 250; row < 263; ++row) {
      const Vec2 tile{static_cast<float>(column), static_cast<float>(row)};
      if (world.FindWorldObject(tile) != fort) continue;
      ++covered;
      const Vec2 offset = at(tile) - fort->position();
      // Holds for points within a diamond that reaches 256 to the sides and 128 up and down from
      // the fort's position.
      EXPECT_LE(std::abs(offset.x) / 256 + std::abs(offset.y) / 128, 1);
      EXPECT_EQ(world.FindOccupationData(tile), &fort->row());
    }
  }
  EXPECT_EQ(covered, 9);
  EXPECT_FALSE(world.PendingWorldObject({128, 256}));

  world.LoadWorldFort(json(R"([128, 256, 101, 1, 44, "Owls", 9, "Vex", 10101])"));
  // This row carries a guild name but no guild id. The shown tag changes to the new name while the
  // id 44 from the row before must survive.
  world.LoadWorldFortMsg(json(R"([128, 256, 101, 1, "Crows", 7, "Jun", 10101])"));
  EXPECT_EQ(fort->data().guildId, 44u);
  EXPECT_TRUE(driver.seesText("[Crows]"));

  // Clearing takes the forts as well, unlike the forgetting of old tiles.
  world.ClearAllObject();
  EXPECT_THAT(layers.objects->children(), IsEmpty());
  EXPECT_THAT(layers.overlay->children(), IsEmpty());
}

TEST_F(WorldObjects, ASchoolFollowsItsRowsOnceItIsAttached) {
  school(9, {9, 20});
  school(9, {9, 20}, 10201, 2);
  const auto* rival = world.find<WorldChar>({9, 20});
  // State 2 came before the school was attached, so it still stands idle; the same state plays
  // once a row arrives after layOut().
  EXPECT_EQ(animationOf(rival), "10201_0_idle");

  layOut();
  school(9, {9, 20}, 10201, 2, CAvataData::kShielded);
  EXPECT_EQ(animationOf(rival), "10201_0_win");
  school(9, {9, 20}, 11501, 2, CAvataData::kShielded);
  EXPECT_EQ(animationOf(rival), "11501_0_win") << "a new look keeps the state";
  EXPECT_THAT(effectsOn(rival), UnorderedElementsAre("avata_fx_win", "world_fx_sheld_idle"));
  // State and shield fall back to the defaults of the helper, 0 and -1, which must take both
  // effects off again.
  school(9, {9, 20}, 11501);
  EXPECT_THAT(effectsOn(rival), IsEmpty());

  EXPECT_TRUE(world.RemoveWorldAvata(9));
  // Nobody stands for this user any more, so a second removal reports false instead of failing.
  EXPECT_FALSE(world.RemoveWorldAvata(9));
  EXPECT_THAT(layers.overlay->children(), IsEmpty());
}

TEST_F(WorldObjects, TheOwnSchoolMovesWithItsMarkersAndItsTag) {
  world.CreateMyAvata();
  layOut();
  ownAvata().characterId = 11401;
  world.CreateMyAvata();
  const auto* own = world.find<WorldChar>(kHome);

  // The destination is already taken. The own school must push the monster out together with its
  // label, which is why one label is left in the overlay below.
  monster({11, 23});
  world.MyAvataRePosition(json("[11, 23, 0, 5]"));
  layOut();
  EXPECT_FALSE(world.FindWorldObject(kHome));
  EXPECT_EQ(world.FindWorldObject({11, 23}), own);
  // The z order is the row of the tile, so it has to change with the move for the school to be
  // drawn over the rows before it.
  EXPECT_EQ(own->zOrder(), 23);
  EXPECT_THAT(effectsOn(own), ElementsAre("fx_my_position", "world_arrow_my_pos"));
  ASSERT_EQ(layers.overlay->children().size(), 1u);
  EXPECT_EQ(own->label()->position(), (at({11, 23}) + Vec2{0, -35}));
}

TEST_F(WorldObjects, JoiningAGuildRecoloursTheNeighbours) {
  // The colour is read from the shared template, which still holds the styling of the school it
  // last served; here that is the single neighbour.
  GameAvataNameBarUI& tag = *world.nameTagTemplate();
  school(9, {9, 20}, 10201, 0, -1, "Owls");
  layOut();
  EXPECT_EQ(tag.get<engine::Text>("name")->style().color, engine::Color::rgb(0xff4343));
  joinGuild("Owls");
  // The neighbours are detached so that the next layOut() draws their tags again, now with the
  // player in the guild.
  world.MyAroundDetach();
  layOut();
  EXPECT_EQ(tag.get<engine::Text>("name")->style().color, engine::Color::rgb(0x00ffdd));
  EXPECT_EQ(tag.get("node_guild_icon")->children().size(), 2u) << "the third part does not exist";

  // The last letter takes two bytes in UTF-8, making the name 126 bytes long. The cut has to drop
  // the whole letter, since half of it would be invalid text.
  tag.SetGuildNameBar(std::string(124, 'a') + "é");
  EXPECT_EQ(tag.get("name_guild")->displayedText(), "[" + std::string(124, 'a') + "]");
}

TEST_F(WorldObjects, TheBeatenLeaveWhenTheirDeathHasPlayed) {
  world.LoadWorldBoss(json("[9, 20, 200003, 2, 333, 0]"));
  monster({11, 20});
  monster({11, 22});
  layOut();
  EXPECT_EQ(driver.text("num_hp"), "3%");

  world.WorldObjectDead({9, 20});
  world.WorldObjectDead({11, 20});
  // Plays the same death, but without the removal that WorldObjectDead() brings; the object must
  // still be found at the end.
  world.find<WorldMonster>({11, 22})->TutoRunDeadAni();
  EXPECT_EQ(animationOf(world.FindWorldObject({9, 20})), "world_obj_boss_monster3_lose");
  // The label drops to zero as soon as the death starts, not when the object leaves.
  EXPECT_EQ(driver.text("num_hp"), "0%");
  driver.run(2s);
  EXPECT_FALSE(world.FindWorldObject({9, 20}));
  EXPECT_FALSE(world.FindWorldObject({11, 20}));
  EXPECT_TRUE(world.FindWorldObject({11, 22})->IsRunDeadAni()) << "the tutorial removes its own";
  EXPECT_THAT(layers.overlay->children(), IsEmpty());
}

TEST_F(WorldObjects, AFieldShowsWhoGathersUntilTheyLeave) {
  field({9, 20}, 2, 2'000'000);
  auto* mine = world.find<WorldResource>({9, 20});
  world.LoadWorldArrow(json(R"([9, "Vex", 1, 19, 0, 5, 5, 9, 20, 3600, 1800, 0, 0, 0, "", 300])"));
  // Half of the time is left, 1800 of 3600, so half of the reserve of 2,000,000 remains.
  EXPECT_EQ(mine->gathering.shareLeft, 1'000'000);
  EXPECT_EQ(animationOf(mine), "world_obj_gold_work");
  EXPECT_THAT(effectsOn(mine), ElementsAre("worldmap_mine_enemy"));

  // Another user sets out from the same tile. That must not end the gathering of user 9, whose own
  // departure in the next row does.
  world.LoadWorldArrow(json(R"([8, "Other", 2, 5, 0, 9, 20, 5, 5, 60, 60])"));
  EXPECT_EQ(mine->gathering.userId, 9u);
  world.LoadWorldArrow(json(R"([9, "Vex", 1, 5, 0, 9, 20, 5, 5, 60, 60])"));
  EXPECT_EQ(animationOf(mine), "world_obj_gold_idle");
  EXPECT_THAT(effectsOn(mine), IsEmpty());

  joinGuild("Owls");
  world.LoadWorldArrow(json(R"([5, "Mate", 4, 19, 0, 5, 5, 9, 20, 60, 60])"));
  EXPECT_THAT(effectsOn(mine), ElementsAre("worldmap_mine_alliance"));

  // Here the total time is 0 with 10 left. The share must come out as 0 rather than from a
  // division by zero.
  world.WorldArrowCollect(json("[3, 19, 10, 20, 9, 20, 0, 10]"));
  EXPECT_EQ(mine->gathering.shareLeft, 0) << "no total";
  EXPECT_THAT(effectsOn(mine), ElementsAre("worldmap_mine_me"));
}

TEST_F(WorldObjects, UnknownThingsStandWithoutALook) {
  school(9, {9, 20}, 1, 2, CAvataData::kShielded);
  field({8, 20}, 99);
  monster({11, 20}, 99);
  world.LoadWorldBoss(json("[11, 22, 5, 1, 100, 0]"));
  layOut();
  // A damage animation is asked of objects that have no look to play it on, and they have to bear
  // it.
  for (const Vec2 tile : {Vec2{9, 20}, {8, 20}, {11, 20}, {11, 22}}) world.FindWorldObject(tile)->SetDmgAnimation();
  driver.step();
  EXPECT_EQ(layers.objects->children().size(), 4u);
  EXPECT_FALSE(world.FindWorldObject({11, 20})->label());
  // The unknown ids must leave a report behind, even though the objects are placed.
  EXPECT_FALSE(engine::diagnostics::take().empty());
}

TEST_F(WorldObjects, ATileHasOneBattlePanel) {
  GameBattleResultUI* panel = world.CreateBattleResultUI(kHome, layers);
  EXPECT_EQ(world.CreateBattleResultUI(kHome, layers), panel);
  panel->setPosition(at(kHome));
  panel->InitPopup();
  EXPECT_FALSE(driver.sees("button_battle"));
  driver.screenshot("world_battle_panel");
  driver.tap("button_exit");
  // The exit button hides the panel and does not destroy it, so the pointer may still be read
  // here.
  EXPECT_FALSE(panel->isVisible());
}

TEST_F(WorldObjects, NamesAndPanelsOnTheMapReadAtItsSmallestZoom) {
  lookAt(kHome, GameWorldTileMap::kMinScale);
  school(8, {9, 20}, 10201, 0, -1, "Crows");
  school(9, {11, 20}, 10201, 0, -1, "Night Owls");
  monster({10, 22});
  world.LoadWorldBoss(json("[12, 22, 200001, 1, 5000, 0]"));
  world.LoadWorldBackStreet(json("[8, 22, 1, 4]"));
  layOut();
  const auto versus = CGameUI::CreateUI<GameWorldBattleUI>(nullptr);
  ASSERT_TRUE(versus);
  versus->SetBattleData(*world.find<WorldChar>({9, 20}), *world.find<WorldChar>({11, 20}));
  versus->setPosition(at({10, 20}) + Vec2{0, 160});
  // The panel is created without a parent and hung on the overlay by hand, so that the text check
  // below measures it together with the labels.
  layers.overlay->addChild(versus, WorldLayers::kPanelZ);
  driver.step();
  // 16 px, but for a frame that squeezes its text by a fraction of a pixel.
  EXPECT_GE(smallestTextSize(*layers.overlay), 15.9);
  driver.screenshot("world_names_smallest_zoom");
}

TEST_F(WorldObjects, LabelsOnNeighbouringTilesStackWithoutOverlapAndHoldStillWhileTheMapMoves) {
  world.CreateMyAvata();
  // Two columns of neighbours, every tile taken, with the tall labels of bosses and of schools in guilds.
  for (UserId user = 8; const Vec2 tile : {Vec2{10, 21}, {9, 23}, {10, 23}, {9, 25}}) {
    school(user++, tile, 10201, 0, -1, "Night Owls");
  }
  for (int boss = 0; const Vec2 tile : {Vec2{10, 19}, {9, 22}, {10, 22}, {9, 24}, {10, 24}}) {
    // The remainder is taken before the sum, so five bosses get the ids 200001 to 200004 and then
    // 200001 again.
    world.LoadWorldBoss(json(fmt::format("[{}, {}, {}, 1, 5000, 0]", tile.x, tile.y, 200001 + boss++ % 4)));
  }
  world.LoadWorldBackStreet(json("[9, 21, 1, 4]"));
  for (const Vec2 tile : {Vec2{9, 20}, {11, 20}, {10, 25}}) monster(tile, static_cast<int>(tile.y) % 6 + 1);
  layOut();
  std::vector<engine::Rect> homes;
  for (const engine::Node* child : layers.objects->children()) {
    if (const auto* object = dynamic_cast<const WorldObject*>(child)) homes.push_back(object->labelBox());
  }
  // These are the boxes the labels would take without any stacking. Unless several of them
  // overlap, finding no overlap later would prove nothing.
  ASSERT_GT(overlaps(homes), 2) << "the crowd is too thin to show anything";

  driver.step();
  driver.screenshot("world_labels_crowd");
  EXPECT_EQ(overlaps(shownLabelBoxes(*layers.objects)), 0);
  const auto* own = world.find<WorldChar>(kHome);
  ASSERT_TRUE(own && own->label());
  EXPECT_TRUE(own->label()->isVisible());
  // The own label keeps its home place in the crowd, as does one in the front row below, so the
  // others have to give way.
  EXPECT_EQ(own->label()->position(), own->labelHome());
  const auto* nearest = world.FindWorldObject({10, 25});
  EXPECT_EQ(nearest->label()->position(), nearest->labelHome());

  // Neither panning and zooming nor a ring hiding a label moves one.
  const auto places = labelPlaces(*layers.overlay);
  for (const float zoom : {GameWorldTileMap::kMaxScale, 1.2f, GameWorldTileMap::kMinScale}) {
    lookAt({11, 22}, zoom);
    driver.step();
    // Places are relative to the overlay and must not change, while the boxes checked next are on
    // the screen and grow or shrink with the zoom.
    EXPECT_EQ(labelPlaces(*layers.overlay), places) << zoom;
    EXPECT_EQ(overlaps(shownLabelBoxes(*layers.objects)), 0) << zoom;
  }
  auto* hidden = world.FindWorldObject({10, 22});
  hidden->showLabel(false);
  // A step runs while the label is hidden, giving the others the chance to move into its place,
  // which they must not take.
  driver.step();
  hidden->showLabel(true);
  driver.step();
  EXPECT_EQ(labelPlaces(*layers.overlay), places);
}

TEST_F(WorldObjects, EveryCharacterHasASchoolInEveryState) {
  for (const DataItem& card : gameTables().all<DataItem>()) {
    if (card.kind != CardKind::Character || !card.isObtainable()) continue;
    // The object is made outside the world, so no layout builds its skeleton and CreateSpine() has
    // to be called directly.
    const auto object = engine::make<WorldChar>(CAvataData{.userId = 9, .characterId = card.id});
    object->CreateSpine();
    // Stops the test here, because the checks below use the skeleton; a missing animation is only
    // noted, so all of them get listed.
    ASSERT_TRUE(object->skeleton()) << card.id;
    for (const auto* state : {"idle", "win", "lose", "damage"}) {
      EXPECT_TRUE(object->skeleton()->hasAnimation(fmt::format("{}_0_{}", card.id, state))) << card.id;
    }
  }
}

TEST_F(WorldObjects, AllKindsAreDrawnSideBySideInAFewCalls) {
  // The own record is filled in before CreateMyAvata() reads it.
  ownAvata().tile = {256, 516};
  joinGuild("Crows");
  ownAvata().shield = CAvataData::kShielded;
  buildForts();
  world.CreateMyAvata();
  school(1, {254, 516}, 10201, 0, -1, "Crows");
  school(2, {255, 516}, 11101, 2, -1, "Night Owls");
  school(3, {257, 516}, 11401, 3);
  world.LoadWorldBackStreet(json("[258, 516, 1, 4]"));
  for (int index = 0; index < 6; ++index) monster({253.f + static_cast<float>(index), 519}, index + 1);
  for (const auto& [tile, kind] : {std::pair{Vec2{253, 513}, 2}, {{254, 514}, 4}, {{258, 514}, 5}, {{258, 513}, 6}}) {
    field(tile, kind);
  }
  for (int boss = 200001; const int column : {253, 254, 257, 258}) {
    world.LoadWorldBoss(json(fmt::format("[{}, 509, {}, 2, 7500, 0]", column, boss++)));
  }
  // The targets exist already: {254, 514} is the field of kind 4, {253, 519} the first monster,
  // and the third row starts at school 3.
  world.WorldArrowCollect(json("[1, 19, 256, 516, 254, 514, 60, 60]"));
  world.LoadMyStartArrow(json("[2, 20, 256, 516, 253, 519, 60, 40]"));
  world.LoadWorldMoveArrow(json("[3, 3, 12, 3, 257, 516, 256, 512, 60, 20]"));
  lookAt({255.6f, 513.4f}, 0.78f);
  layOut();
  driver.run(0.3s);
  driver.screenshot("world_objects");
  // The limit covers the whole frame, labels and arrows included, so a change that splits batches
  // anywhere in it can break this test.
  EXPECT_LE(driver.drawList().drawCallCount(), 8u);
}

}  // namespace
