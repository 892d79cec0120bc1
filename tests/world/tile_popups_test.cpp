/*
 * Opens the popups that belong to map tiles and reads back their texts, nodes and events. Each
 * test fills the shared world, game database or user data first, opens a popup through the lobby,
 * and steps the driver before it looks. Popups are closed and shown again as the same object, so
 * many checks are about what a second showing must reset or keep. The rules for cost, search box,
 * sorting, slider and support deck are called as plain functions, without a lobby.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/normal_data_mgr.h"
#include "data/records/world.h"
#include "engine/widgets/slider.h"
#include "events/layer_event_mgr.h"
#include "management/world_affect_kinds.h"
#include "net/connection/net_user_info.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "support/json.h"
#include "support/lobby_driver.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/world_main_fort.h"
#include "world/map/tutorial/game_tuto_tile_map.h"
#include "world/popups/tiles/game_world_book_mark.h"
#include "world/popups/tiles/game_world_fort_info.h"
#include "world/popups/tiles/game_world_fort_support.h"
#include "world/popups/tiles/game_world_location_popup.h"
#include "world/popups/tiles/game_world_recon_popup.h"
#include "world/popups/tiles/game_world_search.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;

/// The lobby without a server, with the player's school at (10, 20) and a map to fill.
class TilePopups : public testing::Test {
 protected:
  static constexpr Vec2 kHome{10, 20};

  // The handlers note just these three events, in the order they come. A test that expects one
  // entry in the list therefore rules out the other two, but says nothing about further events.
  TilePopups() {
    world.Init();
    ownAvata() = {.userId = 7, .characterId = 10101, .tile = kHome, .name = "Corvane High"};
    for (const EventId id : {EventId::ErrorMessage, EventId::WorldGoToTile, EventId::GoToWorldLink}) {
      LayerEventMgr::AddLayerEventFun(nullptr, id, eventHandler([this, id] { heard.push_back(id); }));
    }
  }
  // The world is a singleton that outlives the test, so its objects would still stand on their
  // tiles in the next one.
  ~TilePopups() override { world.ClearAllObject(); }

  // The row is of user 8, not the player, who is 7. The power is 64 bits wide because one test
  // goes past what 32 bits hold.
  void school(Vec2 tile, int64_t power, std::string_view guild) {
    world.LoadWorldAvata(
        json(fmt::format(R"([8, {}, {}, 0, "Eastbank", 12, {}, [], 10201, "{}", -1])", tile.x, tile.y, power, guild)));
  }
  void backStreet(Vec2 tile, int id) {
    world.LoadWorldBackStreet(json(fmt::format("[{}, {}, {}, 2]", tile.x, tile.y, id)));
  }

  // Members are built in this order and destroyed in reverse, so the lobby exists before the world
  // is looked up and is still there while the destructor clears it.
  LobbyDriver driver;
  NWorldObjMgr& world = *NWorldObjMgr::getInstancePtr();
  std::vector<EventId> heard;
};

// The fort popup prints its bonus as the other screens do.
TEST_F(TilePopups, EachWorldBonusHasItsFormAndOnlyTheSoldierNumbersAreScaled) {
  using enum WorldAffectType;
  // For the two soldier numbers 0.15 means 15%, while the other values are printed as they are:
  // 12.5 gives 12.5%. The plus sign comes from the test and is not part of the bonus text.
  const struct {
    WorldAffectType kind;
    float value;
    const char* text;
  } cases[] = {
      {CookTimePlus, 12.5f, "Cooking speed +12.5%"},
      {WorldTeamCountPlus, 1, "Marching teams +1"},
      {WorldMoveSpeedPlus, 5, "March speed +5.0%"},
      {ReconInfoLevel, 3, "Scouting level +3"},
      {SoldierMoveNumPlus, 0.15f, "Soldiers on a march +15.0%"},
      {SoldierDefNumPlus, 0.15f, "Soldiers on guard +15.0%"},
      {SoldierRockAtkPerPlus, 15, "Boxing Club attack +15.0%"},
  };
  for (const auto& [kind, value, text] : cases) {
    const sWorldAffectKind& bonus = *worldAffectKind(kind);
    EXPECT_EQ(bonus.title() + " +" + bonus.text(value), text);
  }
}

TEST(WorldRecon, TheCostIsTenGoldAStepAndNeverBelowSixHundred) {
  // Near targets pay the floor of 600, as six columns away does; 680 and 1250 lie above it and are
  // multiples of ten.
  const struct {
    Vec2 target;
    int cost;
  } cases[] = {{{10, 20}, 600}, {{16, 20}, 600}, {{16, 28}, 680}, {{10, 51}, 1250}};
  for (const auto& [target, cost] : cases)
    EXPECT_EQ(GameWorldReconPopup::reconCost({10, 20}, target), cost) << target.y;
}

TEST_F(TilePopups, ScoutingShowsTheWholePowerAndLeavesNoPictureOfTheLastTarget) {
  // Five thousand million does not fit into 32 bits, so a narrower power anywhere on the way would
  // change the text.
  school({14, 24}, 5'000'000'000, "Night Owls");
  backStreet({12, 26}, 600001);
  world.CreateFortOccupation();
  const DataOccupation& fortRow = *gameTables().probe<DataOccupation>(501);
  const Vec2 fort{fortRow.areaCenter.x, fortRow.areaCenter.y};

  // The same popup serves all three targets. The school goes first because it sets a guild and a
  // picture, which the fort after it has to clear.
  auto* popup = static_cast<GameWorldReconPopup*>(driver.lobby().GetWorldPopupUI(PopupId::WorldRecon, {14, 24}, false));
  driver.step();
  EXPECT_EQ(driver.text("text_name"), "Eastbank");
  EXPECT_EQ(driver.text("text_guild"), "Night Owls");
  EXPECT_EQ(driver.text("num_ability_point"), "5,000,000,000");
  EXPECT_EQ(driver.text("text_pos"), "(X:14/Y:24)");
  EXPECT_FALSE(driver.get("node_char_img").children().empty());
  driver.screenshot("world_recon_school");

  driver.lobby().GetWorldPopupUI(PopupId::WorldRecon, fort, false);
  driver.step();
  EXPECT_EQ(driver.text("text_name"), fortRow.occupationName);
  EXPECT_EQ(driver.text("text_guild"), "");
  EXPECT_EQ(driver.text("num_ability_point"), "???");
  EXPECT_TRUE(driver.get("node_char_img").children().empty());
  // The cost runs from the player's school to the centre of the fort, the tile the popup was asked
  // for.
  EXPECT_EQ(popup->cost(), GameWorldReconPopup::reconCost(kHome, fort));

  driver.lobby().GetWorldPopupUI(PopupId::WorldRecon, {12, 26}, false);
  driver.step();
  EXPECT_EQ(driver.text("text_name"), "Back Street");
  EXPECT_EQ(driver.text("num_gold"), "600");
}

TEST_F(TilePopups, ScoutingClosesAtOnceOnWhatItCannotShow) {
  world.LoadWorldMonster(json("[11, 21, 300001, 3]"));
  world.LoadWorldRss(json("[12, 21, 2, 201, 1, 500]"));
  // A monster, a resource field and an empty tile: none can be scouted, and the popup must not
  // stay behind in the lobby's history either.
  for (const Vec2 tile : {Vec2{11, 21}, Vec2{12, 21}, Vec2{40, 40}}) {
    CGameUI* popup = driver.lobby().GetWorldPopupUI(PopupId::WorldRecon, tile, false);
    driver.step();
    EXPECT_FALSE(popup->isVisible()) << tile.x;
    EXPECT_TRUE(driver.lobby().history().empty());
  }
}

TEST_F(TilePopups, ScoutingWithTooLittleGoldStaysOpenAndSendsNothing) {
  school({14, 24}, 100, "");
  // One gold less than the lowest cost, so it falls short whatever the distance.
  ItemManager::getInstancePtr()->SetCash(eCashType::Gold, 599);
  driver.lobby().GetWorldPopupUI(PopupId::WorldRecon, {14, 24}, false);
  driver.step();
  driver.tap("button_recon");
  driver.step();
  EXPECT_THAT(heard, ElementsAre(EventId::ErrorMessage));
  EXPECT_EQ(driver.lobby().GetLastHistory(), PopupId::WorldRecon);
}

TEST_F(TilePopups, ABookmarkRowOffTheMapIsStillThatBookmark) {
  NGameDbMgr& db = *NGameDbMgr::getInstancePtr();
  db.ClearBookMark();
  // A row is id, kind, name and tile. The rows come in as 3, 1, 2 with the kinds 2, 0, 1, so
  // sorting by kind puts the ids in order.
  db.LoadBookMark(json(R"([3, 2, "Rival gate", 40, 41])"));
  db.LoadBookMark(json(R"([1, 0, "Home field", 11, 22])"));
  db.LoadBookMark(json(R"([2, 1, "Ally", 30, 31])"));
  auto& list = driver.open<GameWorldBookMarkUI>(PopupId::WorldBookMark);
  driver.step();
  std::vector<int> ids;
  for (const sWorldBookMark& bookMark : list.shown()) ids.push_back(bookMark.id);
  EXPECT_THAT(ids, ElementsAre(1, 2, 3)) << "kind by kind";

  ASSERT_EQ(driver.findAll("text_name").size(), 3u);
  EXPECT_TRUE(driver.seesText("Home field"));
  EXPECT_TRUE(driver.seesText("(X:11/Y:22)"));
  for (engine::Node* distance : driver.findAll("num_distance")) {
    EXPECT_EQ(driver.text(distance), "") << "there is no distance without the map";
  }
  driver.screenshot("world_bookmarks");

  // This tab keeps only kind 2, which leaves a single row, so the plain lookup of text_name finds
  // the right one.
  driver.tap("tap_enemy");
  EXPECT_EQ(list.shownKind(), 2);
  EXPECT_EQ(driver.text("text_name"), "Rival gate");
  driver.tap("button_exit");
  // Closing does not destroy the popup, so the reference to the list still holds and shows whether
  // the tab was reset.
  driver.lobby().GetPopupUI(PopupId::WorldBookMark);
  driver.step();
  EXPECT_EQ(list.shownKind(), sWorldBookMark::kNoKind) << "a new showing lists all";

  db.ClearBookMark();
  // The open list learns of the emptied bookmarks through this event.
  LayerEventMgr::RunLayerEvent(EventId::BookmarksChanged);
  driver.step(2);
  EXPECT_TRUE(driver.sees("text_not_save"));
}

TEST_F(TilePopups, TheSavePopupStartsEachShowingWithTheFirstKind) {
  auto& save = driver.open<GameWorldBookMarkSave>(PopupId::WorldBookMarkSave);
  // The kind is changed first so that the second showing has something to reset.
  driver.tap("tap_friend");
  EXPECT_EQ(save.kind(), 1);
  driver.tap("button_exit");
  driver.lobby().GetPopupUI(PopupId::WorldBookMarkSave);
  driver.step();
  EXPECT_EQ(save.kind(), 0);
  save.SetTextFieldName("Eastbank");
  driver.step();
  driver.screenshot("world_bookmark_save");
}

TEST_F(TilePopups, TheCoordinatesPadChangesOnlyTheRowThatIsTyped) {
  auto* popup =
      static_cast<GameWorldLocationPopup*>(driver.lobby().GetWorldPopupUI(PopupId::WorldLocation, {12, 345}, false));
  driver.step();
  EXPECT_EQ(driver.text("node_input_pos_x > num_input"), "12");
  EXPECT_EQ(driver.text("node_input_pos_y > num_input"), "345");
  driver.tap("node_input_pos_y > button_input");
  // The first key replaces the 345 that was there, and the others are added to it, giving 600. The
  // other row has to keep its 12.
  for (const char* key : {"button_6", "button_0", "button_0"}) driver.tap(key);
  driver.screenshot("world_location_pad");
  driver.tap("button_complete");
  EXPECT_EQ(popup->target(), (Vec2{12, 600}));

  driver.tap("button_move");
  // Moving announces the tile once and closes the popup.
  driver.step(2);
  EXPECT_THAT(heard, ElementsAre(EventId::WorldGoToTile));
  EXPECT_FALSE(popup->isVisible());
}

TEST(WorldSearch, TheBoxStaysOnTheMap) {
  Vec2 start, end;
  // The box reaches 14 tiles to each side and is cut at the map's edges, 0 to 511 and 0 to 1023.
  // Around {5, 1020}, x would run from -9 to 19 and y from 1006 to 1034.
  GameWorldSearchUI::SearchStPosAndEndPos({5, 1020}, start, end);
  EXPECT_EQ(start, (Vec2{0, 1006}));
  EXPECT_EQ(end, (Vec2{19, 1023}));
  GameWorldSearchUI::SearchStPosAndEndPos({500, 100}, start, end);
  EXPECT_EQ(start, (Vec2{486, 86}));
  EXPECT_EQ(end, (Vec2{511, 114}));
}

TEST(WorldSearch, FindsAreListedByLevelAndThenByDistance) {
  // Finds 3 and 4 tie in level and distance. The stable sort keeps them in the order they came,
  // provided that the comparison puts neither first.
  std::vector<WorldSearchData> finds{{.dataId = 1, .level = 3, .distance = 40},
                                     {.dataId = 2, .level = 1, .distance = 70},
                                     {.dataId = 3, .level = 3, .distance = 20},
                                     {.dataId = 4, .level = 3, .distance = 20}};
  std::ranges::stable_sort(finds, SortLevelAndDis);
  std::vector<int> order;
  order.reserve(finds.size());
  for (const auto& find : finds) order.push_back(find.dataId);
  EXPECT_THAT(order, ElementsAre(2, 3, 4, 1));
}

TEST(WorldSearch, TheSliderAndTheLevelAgree) {
  // The slider covers the steps above level 1: level 13 of 25 is 12 steps of 24, so 50. With one
  // level there are no steps to divide by, and the result is 0.
  EXPECT_EQ(GameWorldSearchFilter::sliderPercent(13, 25), 50);
  EXPECT_EQ(GameWorldSearchFilter::levelAt(50, 25), 13);
  EXPECT_EQ(GameWorldSearchFilter::levelAt(0, 25), 1);
  EXPECT_EQ(GameWorldSearchFilter::levelAt(100, 25), 25);
  EXPECT_EQ(GameWorldSearchFilter::sliderPercent(5, 5), 100);
  EXPECT_EQ(GameWorldSearchFilter::sliderPercent(1, 1), 0) << "one level leaves the slider alone";
}

TEST_F(TilePopups, TheFilterKeepsWithinItsLevelsAndNarrowsTheList) {
  // Each row is tile, id and level. The levels come as 3, 1, 2 and are listed from the lowest.
  NGameDbMgr::getInstancePtr()->LoadSearchData(WorldSearchKind::Monster, -1,
                                               json("[[11, 21, 300001, 3], [12, 21, 300002, 1], [13, 21, 300003, 2]]"));
  auto& search = driver.open<GameWorldSearchUI>(PopupId::WorldSearch);
  driver.step();
  EXPECT_EQ(search.shown().size(), 3u);
  EXPECT_EQ(search.shown().front().level, 1);
  driver.screenshot("world_search");

  driver.tap("button_filter");
  auto& filter = *driver.lobby().findPopup<GameWorldSearchFilter>(PopupId::WorldSearchFilter);
  EXPECT_EQ(driver.text("num_level"), "1");
  EXPECT_EQ(driver.text("text"), "25");
  // The level is already 1, the lowest, so minus must not change it.
  driver.tap("button_minus");
  EXPECT_EQ(filter.level(), 1);
  driver.tap("button_plus");
  EXPECT_EQ(filter.level(), 2);
  EXPECT_EQ(driver.get<engine::Slider>("slidebar").percent(), GameWorldSearchFilter::sliderPercent(2, 25));
  driver.screenshot("world_search_filter");
  driver.tap("button_complete");
  driver.step();
  // The filter is a lowest level: with 2 set, the finds of level 2 and 3 remain and level 1 drops
  // out.
  EXPECT_EQ(search.shown().size(), 2u);
  EXPECT_FALSE(filter.isVisible());

  driver.tap("button_reset");
  EXPECT_EQ(search.shown().size(), 3u);
}

TEST_F(TilePopups, TheSearchKeepsWhatItShowsUntilItHearsOfNewFinds) {
  NGameDbMgr& db = *NGameDbMgr::getInstancePtr();
  db.LoadSearchData(WorldSearchKind::Monster, -1, json("[[11, 21, 300001, 3], [12, 21, 300002, 1]]"));
  auto& search = driver.open<GameWorldSearchUI>(PopupId::WorldSearch);
  driver.step();
  ASSERT_EQ(search.shown().size(), 2u);

  // The database now holds one other find, but the open list works on its own copy. It goes over
  // to the new finds only when the event below is heard.
  db.LoadSearchData(WorldSearchKind::Monster, -1, json("[[40, 41, 300003, 5]]"));
  ASSERT_EQ(search.shown().size(), 2u);
  EXPECT_EQ(search.shown()[0].tile, (Vec2{12, 21})) << "the reply replaced the stored finds, not the list's";
  EXPECT_EQ(search.shown()[1].level, 3);
  LayerEventMgr::RunLayerEvent(EventId::SearchResultsChanged);
  driver.step(2);
  ASSERT_EQ(search.shown().size(), 1u);
  EXPECT_EQ(search.shown()[0].level, 5);
}

TEST_F(TilePopups, AFoundResourceFieldShowsTheNameOfItsRow) {
  // These finds are stored under resource kind 2, the one the gold tab shows; the name is looked
  // up by the id 201.
  NGameDbMgr::getInstancePtr()->LoadSearchData(WorldSearchKind::Resource, 2, json("[[11, 21, 201, 0, 1, 5000]]"));
  driver.open<GameWorldSearchUI>(PopupId::WorldSearch);
  driver.tap("button_gold");
  driver.step();
  EXPECT_EQ(driver.text("text_object_name"), "Coin Arcade");
}

TEST_F(TilePopups, DuringTheTutorialTheSearchListsTheTutorialsFindsAndAsksNobody) {
  // The lesson is set before the tutorial map is created, and the map is started by its event. No
  // finds are loaded here, so whatever the list shows comes from the tutorial.
  GameTutoTileMap::m_cnTutoState = GameTutoTileMap::Lesson::Monsters;
  driver.lobby().CreateLobbyLayerUI(LobbyView::TutoWorld, false);
  LayerEventMgr::RunLayerEvent(EventId::TutorialMapStart);
  driver.run(std::chrono::seconds{1});
  ASSERT_EQ(BaseLayer::m_LayerState, LobbyView::TutoWorld);
  auto& search = driver.open<GameWorldSearchUI>(PopupId::WorldSearch);
  driver.step();
  ASSERT_FALSE(search.shown().empty());
  for (const WorldSearchData& find : search.shown())
    EXPECT_GT(find.distance, 0) << "measured from the tutorial's school";
  driver.screenshot("world_search_tutorial");

  driver.tap("button_filter");
  EXPECT_FALSE(driver.sees("button_complete")) << "the tutorial has no filter";
  const auto buttons = driver.findAll("button_move");
  // Every row has a button of this name, and y grows upwards, so the greatest y is the first
  // row's.
  const auto top = std::ranges::max_element(buttons, {}, [](engine::Node* node) { return node->toWorld({}).y; });
  driver.tap(*top);
  driver.step(2);
  const auto& tutorial = dynamic_cast<GameTutoTileMap&>(*driver.lobby().GetLobbyLayerUI());
  EXPECT_EQ(tutorial.selectedTile(), search.shown().front().tile) << "the tutorial's map goes to the nearest find";
  EXPECT_FALSE(search.isVisible());
}

TEST_F(TilePopups, AFindWithoutItsRowShowsOnlyWhereItIs) {
  // Both rows carry a level and a number of points, but no table has an id 999.
  NGameDbMgr::getInstancePtr()->LoadSearchData(WorldSearchKind::Boss, -1,
                                               json("[[11, 21, 300001, 0, 2, 4500], [12, 21, 999, 0, 1, 10]]"));
  driver.open<GameWorldSearchUI>(PopupId::WorldSearch);
  driver.tap("button_boss");
  std::vector<std::string> rows;
  for (engine::Node* cell : driver.findAll("text_object_level")) {
    // The level text lies three nodes below its row, and the name and points have to be read from
    // that same row.
    engine::Node* row = cell->parent()->parent()->parent();
    rows.push_back(driver.text(cell) + " " + driver.text(row->findByName("text_object_name")) + " " +
                   driver.text(row->findByName("num_battle_point")));
  }
  // The lookup promises no order of rows, hence the unordered match. For 999 the points stay blank
  // as well, though its row says 10.
  EXPECT_THAT(rows, testing::UnorderedElementsAre("[Lv.1]  ", "[Lv.2] Hallway Punk 4,500"))
      << "a find without its row shows only its level and place";
}

TEST_F(TilePopups, TheFortPopupKeepsItsFigureUntilAnotherFortIsShown) {
  world.CreateFortOccupation();
  // A fort is opened by its centre tile, which is taken from the table.
  const auto centre = [](RowId id) {
    const DataOccupation& row = *gameTables().probe<DataOccupation>(id);
    return Vec2{row.areaCenter.x, row.areaCenter.y};
  };
  auto* popup =
      static_cast<GameWorldFortInfo*>(driver.lobby().GetWorldPopupUI(PopupId::WorldFortInfo, centre(301), false));
  driver.run(std::chrono::milliseconds{500});
  const PartsSkeletonAnimation* figure = popup->figure();
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(driver.text("text_occupation_effect_1"), "Gathering speed +15.0%");
  EXPECT_EQ(driver.text("text_occupation_effect_2"), "Dues of Westfield Sports");
  EXPECT_EQ(driver.text("text_occupation_effect_2_info_2"), "takes a share of what is gathered nearby.");
  EXPECT_EQ(driver.text("text_pos"), "X:128/Y:768");
  EXPECT_EQ(driver.text("text_guild_name"), "Nobody") << "nobody holds the fort yet";
  driver.screenshot("world_fort_info");

  driver.lobby().GetWorldPopupUI(PopupId::WorldFortInfo, centre(301), false);
  // Showing the same fort again must not build the figure anew, so the very same object is
  // expected.
  EXPECT_EQ(popup->figure(), figure);
  driver.lobby().GetWorldPopupUI(PopupId::WorldFortInfo, {40, 40}, false);
  EXPECT_EQ(popup->shownRow()->id, 301u) << "a tile without a fort changes nothing";
  driver.lobby().GetWorldPopupUI(PopupId::WorldFortInfo, centre(501), false);
  EXPECT_NE(popup->figure(), figure);
  EXPECT_EQ(popup->shownRow()->id, 501u);

  // The soldier bonuses are fractions in the tables.
  auto& row = const_cast<DataOccupation&>(*popup->shownRow());
  // The row belongs to the tables that all tests share, so it is copied here and put back at the
  // end.
  const DataOccupation kept = row;
  row.bonusKind = WorldAffectType::SoldierDefNumPlus;
  row.bonusValue = 0.15f;
  // The texts are written anew even when the same fort is shown, so the changed bonus appears.
  driver.lobby().GetWorldPopupUI(PopupId::WorldFortInfo, centre(501), false);
  EXPECT_EQ(driver.text("text_occupation_effect_1"), "Soldiers on guard +15.0%");
  row = kept;
}

TEST(WorldFortSupport, MoreCardsFillTheSlotsThatThePlayersOwnCardsLeave) {
  using enum eDeckSettingType;
  // A fort has five slots for a player's cards: with none there five more may go, with four only
  // one. At five the limit is 0 and the deck has another mode.
  const struct {
    int own;
    eDeckSettingType mode;
    int limit;
  } cases[] = {{0, OccupationSupport5, 5}, {4, OccupationSupport1, 1}, {5, OccupationGathering, 0}};
  for (const auto& [own, mode, limit] : cases) {
    const auto deck = GameWorldFortSupportPopup::supportDeck(own);
    EXPECT_EQ(deck.mode, mode) << own;
    EXPECT_EQ(deck.limit, limit) << own;
  }
}

TEST_F(TilePopups, TheHoldersAreThoseInTheFortAndEachSendsHomeOnlyWhomItMay) {
  constexpr std::string_view kHolderReturn =
      "ui/Popup/World_popup/World_popup_occupation_surpport_list.csb > button_return";
  // The player (7) leads at Westfield Sports; at Northgate Tech 9 leads, and the player's card is still on its way.
  const auto member = [](UserId user, int kind, int cards) {
    // Each card needs its own id, and user * 10 + number gives player 7 the ids from 70 on. The
    // kind tells where the member is: 42 is in the fort, while 40 and 41 are still on their way.
    std::string list;
    for (int card = 0; card < cards; ++card)
      list += fmt::format("{}[{}, 10101, 5, 2]", card ? ", " : "", user * 10 + card);
    return fmt::format(R"([{}, 10201, "Player {}", {}, 0, 0, 600, 300, [{}], []])", user, user, kind, list);
  };
  const auto fort = [](int id, UserId leader, const std::string& members) {
    return fmt::format(R"([{}, 5, {}, "Lead", "Owls", 3, 0, 0, 0, 14400, 9000, [{}]])", id, leader, members);
  };
  userInfo().userId = 7;
  // Each entry pairs a fort with its leader, matching the leaders in the rows below. Both have to
  // be there before the popup opens.
  userInfo().occupations = {{301, 7}, {101, 9}};
  GlobalGameEventMgr::getInstancePtr()->CreateWorldOccupyDefEvent(
      json(fmt::format("[{}, {}]", fort(301, 7, member(7, 42, 4) + ", " + member(9, 41, 1)),
                       fort(101, 9, member(9, 42, 2) + ", " + member(7, 40, 1)))));

  auto& popup = driver.open<GameWorldFortSupportPopup>(PopupId::WorldFortSupport);
  driver.run(std::chrono::milliseconds{500});
  EXPECT_EQ(popup.selectedId(), 301);
  ASSERT_EQ(popup.supporters().size(), 1u) << "one is on the way";
  EXPECT_EQ(popup.supporters()[0]->userId, 7u);
  // The player's own four cards fill four of five slots. The total also counts the card that is on
  // its way, so it is 4 + 1 of 30.
  EXPECT_EQ(driver.text("num_gethering"), "4/5");
  EXPECT_EQ(driver.text("num_gethering_all"), "5/30");
  EXPECT_TRUE(driver.sees(kHolderReturn)) << "the leader sends anyone home";

  const auto cellOf = [&](std::string_view name) {
    for (engine::Node* text : driver.findAll("text_name")) {
      if (driver.text(text) == name) return text;
    }
    // Throwing ends the test with a clear message, where a null node would go on into the tap.
    throw std::runtime_error("no such fort in the list");
  };
  driver.tap(cellOf("Northgate Tech"));
  EXPECT_EQ(popup.selectedId(), 101);
  ASSERT_EQ(popup.supporters().size(), 1u);
  EXPECT_EQ(popup.supporters()[0]->userId, 9u);
  EXPECT_EQ(popup.ownCards(), 1) << "a card on its way counts as the player's";
  EXPECT_FALSE(driver.sees(kHolderReturn)) << "a member sends home only themselves";
  driver.screenshot("world_fort_support_member");
  // A second tap on the chosen fort must leave it chosen, not switch back.
  driver.tap(cellOf("Northgate Tech"));
  EXPECT_EQ(popup.selectedId(), 101);
  LayerEventMgr::RunLayerEvent(EventId::OccupationChanged);
  driver.step(2);
  EXPECT_EQ(popup.selectedId(), 101) << "a refresh keeps the choice";
  EXPECT_EQ(popup.supporters().size(), 1u);

  // Any number but 0 will do here, so that the reset by the link can be seen.
  world.selectedMarchId = 12;
  driver.tap("button_link");
  driver.step();
  EXPECT_THAT(heard, ElementsAre(EventId::GoToWorldLink));
  EXPECT_EQ(world.selectedMarchId, 0u) << "the map stops following a march";
  EXPECT_FALSE(popup.isVisible());

  driver.open<GameWorldFortSupportPopup>(PopupId::WorldFortSupport);
  // The player holds no fort any more, so the refresh has nothing to show: the popup closes itself
  // and leaves the history too.
  userInfo().occupations.clear();
  LayerEventMgr::RunLayerEvent(EventId::OccupationChanged);
  driver.step(2);
  EXPECT_FALSE(popup.isVisible());
  EXPECT_THAT(driver.lobby().history(), testing::Not(testing::Contains(PopupId::WorldFortSupport)));
}

}  // namespace
