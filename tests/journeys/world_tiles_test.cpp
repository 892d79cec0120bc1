/*
 * Plays the world map's commands as a player would: bookmarks, the coordinates pad, the search,
 * scouting and the support of a fort. Each test builds its own account, calls openMap to get the
 * tile map, opens a popup by a tap or through the lobby layer, and then checks the screen together
 * with the commands sent. A jump is followed by arrive before looksAt compares the map's centre
 * with the target. Where a result must outlive the session, the test logs in again and reads it
 * back.
 */
#include <gmock/gmock.h>

#include "data/normal_data_mgr.h"
#include "data/records/world.h"
#include "engine/widgets/text_field.h"
#include "events/layer_event_mgr.h"
#include "net/requests/guild/network_community.h"
#include "net/requests/world/network_world.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "server/account/user.h"
#include "server/school/school.h"
#include "server/world/city.h"
#include "server/world/fort.h"
#include "support/city_map.h"
#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/screen/game_world_map.h"
#include "world/map/screen/game_world_tile_map.h"
#include "world/popups/tiles/game_world_book_mark.h"
#include "world/popups/tiles/game_world_fort_support.h"
#include "world/popups/tiles/game_world_recon_popup.h"
#include "world/popups/tiles/game_world_search.h"

using namespace engine;
using testing::Contains;

namespace {

constexpr auto kViewChange = 2.5s;
/// The scouting research, whose first level lets scouts name what they see.
constexpr int kScouting = 4004;

// The cast to a reference throws when the current layer is not a lobby, so callers need no null
// check. The layer is asked for on each call, so no reference from before a login is kept.
LobbyLayer& lobbyOf(Player& player) {
  return dynamic_cast<LobbyLayer&>(player.layer());
}

/// The lobby comes back to the map after a new login.
GameWorldTileMap& openMap(Player& player) {
  // The button is tapped only from another view, which lets a test call this again after a login
  // whichever view the lobby comes back to.
  if (BaseLayer::m_LayerState != LobbyView::World) {
    player.tap("button_world");
    player.run(kViewChange);
  }
  player.settle();
  // The cast gives null while the lobby shows another view; the check below turns that into an
  // error with a message.
  auto* view = dynamic_cast<GameWorldMap*>(lobbyOf(player).GetLobbyLayerUI());
  if (!view || !view->tileMap()) throw DriverError("the world map is not shown");
  return *view->tileMap();
}

/// Lets the map follow a jump, and load what stands there.
void arrive(Player& player) {
  player.run(1s);
  player.settle();
}

/// Of the rows of a list, the one at the top.
Node* topmost(Player& player, std::string_view name) {
  const auto nodes = player.findAll(name);
  // World y grows upwards, so the greatest y is the top row. With no node of that name the search
  // returns the end, which must not be dereferenced.
  const auto top = std::ranges::max_element(nodes, {}, [](Node* node) { return node->toWorld({}).y; });
  if (top == nodes.end()) throw DriverError(fmt::format("no {} on the screen", name));
  return *top;
}

bool looksAt(const GameWorldTileMap& map, Vec2 tile) {
  // A tile and a half allows the centre to be off by one neighbour, diagonals included: for 200,
  // 300 a centre of 201, 301 is about 1.41 away and passes, while 202, 300 is 2 away and fails.
  return map.centerTile().distance(tile) < 1.5f;
}

}  // namespace

TEST(WorldCommands, ABookmarkLeadsBackToItsTileUntilItIsDeleted) {
  Player player{Account::afterTutorial()};
  GameWorldTileMap& map = openMap(player);
  // The tile lies away from the player's own, so the list has a distance to show; the pattern
  // below refuses "0m".
  const Vec2 tile = ownAvata().tile + Vec2{3, 8};

  // The command ring opens the save popup with the tile.
  auto* save = lobbyOf(player).open<GameWorldBookMarkSave>(PopupId::WorldBookMarkSave);
  save->SetTilePos(tile);
  player.step();
  player.type("textfield", "Riverside lot");
  player.tap("tap_enemy");
  player.screenshot("world_bookmark_save_typed");
  player.tap("button_save");
  player.settle();
  EXPECT_THAT(player.takeCommands(), Contains("world_bookmark_register"));

  player.tap("button_saved_list");
  player.settle();
  EXPECT_EQ(player.text("text_name"), "Riverside lot");
  EXPECT_EQ(player.text("text_pos"), fmt::format("(X:{}/Y:{})", tile.x, tile.y));
  EXPECT_THAT(player.text("num_distance"), testing::MatchesRegex("[1-9][0-9]*m"));
  player.screenshot("world_bookmark_list");
  // The other kind's list must be empty. The switch back to the rivals is needed before the link
  // can be tapped, as only that list holds the row.
  player.tap("tap_friend");
  EXPECT_TRUE(player.sees("text_not_save")) << "it was saved as a rival";
  player.tap("tap_enemy");
  player.tap("button_link");
  arrive(player);
  EXPECT_TRUE(looksAt(map, tile));
  EXPECT_FALSE(player.sees("button_link")) << "the jump closes the list";

  player.relogin();
  openMap(player);
  player.tap("button_saved_list");
  player.settle();
  EXPECT_EQ(player.text("text_name"), "Riverside lot") << "the server keeps it";
  player.tap("button_delete");
  player.settle();
  EXPECT_TRUE(player.sees("text_not_save"));
  // The list on the screen is already empty; a second login shows that the deletion reached the
  // server too.
  player.relogin();
  EXPECT_TRUE(NGameDbMgr::getInstancePtr()->BookMarkList(sWorldBookMark::kNoKind).empty());
}

TEST(WorldCommands, TheCoordinatesPadMovesTheMap) {
  Player player{Account::afterTutorial()};
  GameWorldTileMap& map = openMap(player);
  player.tap("button_navi");
  player.settle();
  // The pad opens on the tile at the map's centre, its fraction cut off.
  EXPECT_EQ(player.text("node_input_pos_x > num_input"), fmt::format("{}", static_cast<int>(map.centerTile().x)));
  player.tap("node_input_pos_x > button_input");
  // The digits go in one at a time. The field already holds the current x, so arriving at 200
  // relies on the first key replacing that number and not adding to it.
  for (const char* key : {"button_2", "button_0", "button_0", "button_complete"}) player.tap(key);
  player.tap("node_input_pos_y > button_input");
  for (const char* key : {"button_3", "button_0", "button_0", "button_complete"}) player.tap(key);
  player.screenshot("world_location");
  player.tap("button_move");
  arrive(player);
  EXPECT_TRUE(looksAt(map, {200, 300}));
  EXPECT_FALSE(player.sees("button_move"));
}

TEST(WorldCommands, TheSearchFindsFiltersAndLeadsToAFind) {
  Player player{Account::afterTutorial()};
  GameWorldTileMap& map = openMap(player);
  player.tap("button_search");
  player.settle();
  auto& search = *lobbyOf(player).findPopup<GameWorldSearchUI>(PopupId::WorldSearch);
  ASSERT_FALSE(search.shown().empty()) << "a new school has monsters next door";
  EXPECT_FALSE(player.sees("text_not_select"));
  EXPECT_THAT(player.takeCommands(), Contains("world_search"));
  player.screenshot("world_search_monsters");

  player.tap("button_boss");
  player.settle();
  // Empties the record of commands, so that the check below sees only what the return to the
  // monsters sends.
  player.takeCommands();
  player.tap("button_monster");
  player.settle();
  EXPECT_THAT(player.takeCommands(), testing::Not(Contains("world_search"))) << "a minute's results are kept";

  player.tap("button_filter");
  // Two steps up are expected to set the highest level to 3, the bound that the finds are held to.
  player.tap("button_plus");
  player.tap("button_plus");
  player.tap("button_complete");
  player.settle();
  for (const WorldSearchData& find : search.shown()) EXPECT_LE(find.level, 3);
  // Starting at 1 keeps index - 1 from wrapping. No find may sort before the one ahead of it;
  // equal finds may stand in either order.
  for (std::size_t index = 1; index < search.shown().size(); ++index) {
    EXPECT_FALSE(SortLevelAndDis(search.shown()[index], search.shown()[index - 1]));
  }
  EXPECT_GT(search.shown().front().distance, 0);

  // Copied before the tap, so that the last check does not depend on what the search holds after
  // the jump. The first find is taken to be the top row.
  const Vec2 target = search.shown().front().tile;
  player.tap(topmost(player, "button_move"));
  arrive(player);
  EXPECT_TRUE(looksAt(map, target));
}

TEST(WorldCommands, ScoutingASchoolCostsWhatThePopupSays) {
  Player player{Account::afterTutorial().withCash(eCashType::Gold, 50'000).with([](server::User& user) {
    server::setResearchLevel(user, kScouting, 1);
  })};
  // The neighbour is added before the map opens, so that its school is there to be found when the
  // map has loaded.
  const Vec2 rivalTile = addNeighbour(player, Account::afterTutorial().named("Bea"));
  openMap(player);
  ASSERT_NE(NWorldObjMgr::getInstancePtr()->FindWorldObject(rivalTile), nullptr);

  auto* popup =
      static_cast<GameWorldReconPopup*>(lobbyOf(player).GetWorldPopupUI(PopupId::WorldRecon, rivalTile, false));
  player.settle();
  EXPECT_EQ(player.text("text_name"), "Bea");
  EXPECT_EQ(player.text("num_gold"), "600");
  player.screenshot("world_recon");
  // Read before the tap, as the price is checked by the difference. The text fixes the price shown
  // at 600, and cost() must match what was really taken.
  const int64_t gold = player.cash(eCashType::Gold);
  player.tap("button_recon");
  player.settle();
  EXPECT_THAT(player.takeCommands(), Contains("world_recon_user"));
  EXPECT_EQ(player.cash(eCashType::Gold), gold - popup->cost());
  EXPECT_FALSE(popup->isVisible());
}

TEST(WorldCommands, AFortShowsWhoHoldsItAndLetsThemGoHome) {
  constexpr GuildId kOpenGuild = 2;
  constexpr DataId kFort = 101;
  Player player{Account::afterTutorial().atLevel(20)};
  NNetworkCommunity::getInstancePtr()->Guild_Join_Send(kOpenGuild);
  // The joining must be complete before the edit below, which copies the guild from the user's
  // profile into the occupation.
  player.settle();
  std::vector<CardId> cards;
  player.edit([&](server::User& user) {
    constexpr int kHold = 4 * 3600;
    // The fort is handed to the guild directly in the server's data, for four hours or 14,400
    // seconds from the server's present time.
    user.game.store.add(server::Occupation{kFort, user.profile.guild, user.id, kHold, user.game.now + kHold, 0});
    for (const server::Card* card : user.cards.all(CardKind::Character)) {
      if (cards.size() < 2) cards.push_back(card->id);
    }
  });
  // The edit went past the client, which learns of the occupation by logging in again.
  player.relogin();
  openMap(player);

  // Each login loads the tables anew.
  const DataOccupation& row = *gameTables().probe<DataOccupation>(kFort);
  // A copy and not a reference, because the name is compared again after another login has
  // replaced the tables.
  const std::string fortName = row.occupationName;
  const Vec2 fort{row.areaCenter.x, row.areaCenter.y};
  // The map shows who holds a fort once it looks at it.
  LayerEventMgr::RunLayerEvent(EventId::WorldGoToTile, fort);
  arrive(player);
  lobbyOf(player).GetWorldPopupUI(PopupId::WorldFortInfo, fort, false);
  player.run(0.5s);
  EXPECT_EQ(player.text("text_occupation_name"), fortName);
  EXPECT_EQ(player.text("text_guild_name"), NNetworkCommunity::getInstancePtr()->guildInfo().strGuildName);
  EXPECT_EQ(player.text("text_occupation_effect_1"), "March speed +10.0%");
  player.screenshot("world_fort_info_held");
  player.tap("button_exit");

  sWorldMoveSoldier army;
  army.vecCard = cards;
  NNetworkWorld::getInstancePtr()->World_School_Occupy_Support_Send(fort, army);
  player.settle();
  // Fifteen minutes let the march arrive and stay well inside the four hours of the hold.
  player.skip(15min);
  player.relogin();
  openMap(player);

  // The map opens on the march that it follows.
  while (!lobbyOf(player).history().empty()) {
    // Each step back has to take a screen off the history, or the loop would not end.
    player.back();
    player.run(0.5s);
  }
  player.tap("button_occupation");
  player.run(0.5s);
  auto& popup = *lobbyOf(player).findPopup<GameWorldFortSupportPopup>(PopupId::WorldFortSupport);
  EXPECT_EQ(popup.selectedId(), static_cast<int>(kFort));
  EXPECT_EQ(player.text("text_name"), fortName);
  // Both cards went in one march, so there is one supporter while the counters show 2.
  ASSERT_EQ(popup.supporters().size(), 1u);
  EXPECT_EQ(player.text("text_player_name"), "Ann");
  EXPECT_EQ(player.text("num_gethering"), "2/5");
  EXPECT_EQ(player.text("num_gethering_char"), "(2/5)");
  EXPECT_TRUE(player.get("img_selected").isVisible());
  player.screenshot("world_fort_support");

  player.tap(topmost(player, "button_return"));
  player.settle();
  EXPECT_THAT(player.takeCommands(), Contains("world_school_return_request"));
  EXPECT_FALSE(popup.isVisible()) << "the last holder has gone home";
  // Hiding the popup and dropping it from the history are separate results, so both are checked.
  EXPECT_THAT(lobbyOf(player).history(), testing::Not(Contains(PopupId::WorldFortSupport)));
}
