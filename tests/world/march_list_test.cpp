/*
 * Drives the list of the player's marches, its details popup and the popups of a march on the map,
 * through a lobby driver. List tests file a march with the job manager and run the clock past one
 * second, since rows are brought up to date at that pace. Map tests wrap the march in an arrow and
 * open a popup on it. The kind of a march decides which of its two tiles is shown, which buttons
 * appear and what its texts say.
 */
#include <gmock/gmock.h>

#include "data/data_files.h"
#include "data/normal_data_mgr.h"
#include "data/records/world.h"
#include "engine/widgets/text.h"
#include "net/connection/network_mgr.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "support/json.h"
#include "support/lobby_driver.h"
#include "world/map/model/arrow_data.h"
#include "world/map/objects/world_arrow.h"
#include "world/popups/marches/game_move_info_popup.h"
#include "world/popups/marches/game_move_list_cell.h"
#include "world/popups/marches/game_move_list_ui.h"
#include "world/popups/marches/game_world_move_popup.h"

namespace {

using namespace std::chrono_literals;
using enum eWorld_Move;
using engine::Vec2;
using testing::ElementsAre;

constexpr Vec2 kHome{10, 20};
constexpr Vec2 kTarget{12, 24};

// Both the total and the time left are set to the same number, so the march has just set out. The
// default of 600 seconds outlasts the short runs of the list tests.
CArrowData march(MarchId id, eWorld_Move kind, int seconds = 600) {
  CArrowData data{.id = id, .startTile = kHome, .endTile = kTarget, .kind = kind};
  data.setTimes(seconds, seconds);
  return data;
}

class MarchPopups : public testing::Test {
 protected:
  // The job manager shares the returned object, so a test can change a march after filing it and
  // see the row follow.
  std::shared_ptr<CArrowData> file(CArrowData data) {
    auto arrow = std::make_shared<CArrowData>(std::move(data));
    jobs.UpdateWorldMoveEvent(arrow);
    return arrow;
  }
  // Ends a march in the job manager alone. A row that shows it stays until the list next
  // refreshes.
  void end(MarchId id) { jobs.marches.remove(jobs.findMarch(id)); }

  [[nodiscard]] std::string textOf(GameMoveListCell& row, std::string_view name) { return driver.text(row.get(name)); }
  [[nodiscard]] static bool shows(CGameUI& screen, std::string_view name) { return screen.get(name)->isVisible(); }

  LobbyDriver driver;
  GlobalGameEventMgr& jobs = *GlobalGameEventMgr::getInstancePtr();
};

TEST_F(MarchPopups, RowsFollowTheirMarchesEverySecond) {
  auto& list = driver.open<GameMoveListUI>(PopupId::MoveList);
  EXPECT_TRUE(shows(list, "text_not_move"));

  CArrowData attack = march(1, Attack);
  attack.targetLevel = 3;
  attack.targetName = "Gang";
  const auto attacking = file(attack);
  file(march(2, MusterMoveWait));
  CArrowData member = march(3, MusterMoveWait);
  // March 2 is of the same kind but has no parent and gets a stay cell. The parent id alone turns
  // this one into a unit cell.
  member.parentId = 9;
  file(member);
  CArrowData field = march(4, CollectMove);
  field.targetName = "Old Mill";
  file(field);
  // A little over a second, so that at least one refresh has passed before the rows are read.
  driver.run(1.1s);

  EXPECT_FALSE(shows(list, "text_not_move"));
  EXPECT_THAT(list.rowOrder(), ElementsAre(1, 2, 3, 4));
  EXPECT_TRUE(dynamic_cast<GameMoveStayCell*>(list.findRow(2))) << "a muster point of its own";
  EXPECT_TRUE(dynamic_cast<GameMoveUnitCell*>(list.findRow(3))) << "it follows its leader";
  GameMoveListCell& first = *list.findRow(1);
  EXPECT_EQ(textOf(first, "text_name"), "Lv.3 Gang");
  EXPECT_EQ(textOf(first, "text_pos"), "(X:12/Y:24)");
  EXPECT_EQ(textOf(first, "text_start"), "Attacking");
  EXPECT_TRUE(shows(first, "node_start"));
  EXPECT_FALSE(shows(first, "node_return"));
  EXPECT_EQ(textOf(*list.findRow(4), "text_name"), "Resource field") << "no level, and the field's own word";

  // This writes into the object the list already shows. The tiles stay as they are: the new kind
  // makes the row show the start tile instead of the end, and moves it behind marches 3 and 4.
  attacking->kind = AttackRollback;
  end(2);
  driver.run(1s);
  EXPECT_THAT(list.rowOrder(), ElementsAre(3, 4, 1));
  GameMoveListCell& back = *list.findRow(1);
  EXPECT_EQ(textOf(back, "text_pos"), "(X:10/Y:20)");
  EXPECT_FALSE(shows(back, "node_start"));
  driver.screenshot("march_list");
}

TEST_F(MarchPopups, MarchesOfTheCityShowWhereTheyCameFromAndAnUnknownKindShowsNothing) {
  // The decks name cards by id, so card 1 has to be held before a row can show it.
  ItemManager::getInstancePtr()->LoadCharCard(json("[1, 10101, 3, 1, 0, 1, 0, 1]"));
  auto& list = driver.open<GameMoveListUI>(PopupId::MoveList);
  const eWorld_Move kinds[] = {MonsterMove, BackstreetAttackMove, SchoolSupport, SchoolAttackMove, SchoolOccupySupport};
  MarchId id = 10;
  for (const eWorld_Move kind : kinds) file(march(id++, kind));
  // The loop has left id at 15, the one after the five known kinds. The value lies past the last
  // kind, so it has no text and no icon to look up.
  CArrowData unknown = march(id, toEnum<eWorld_Move>(kWorldMoveCount + 3));
  // Six entries, one more than a row has room for.
  unknown.deck = {1, 1, 1, 1, 1, 1};
  file(unknown);
  driver.run(1.1s);

  for (MarchId row = 10; row < id; ++row) {
    EXPECT_EQ(textOf(*list.findRow(row), "text_pos"), "(X:10/Y:20)") << toIndex(list.findRow(row)->kind());
  }
  GameMoveListCell& odd = *list.findRow(id);
  EXPECT_EQ(textOf(odd, "text_start"), "");
  EXPECT_TRUE(odd.get("node_icon")->children().empty());
  EXPECT_EQ(odd.characters().size(), GameMoveListCell::kMaxCharacters) << "a march holds five";
}

TEST_F(MarchPopups, TheCollectCounterStartsFromWhatIsLeft) {
  struct Case {
    int64_t secondsLeft;
    int amount;
    int64_t totalSeconds;
    int left;
  };
  // The amount left is the same share of the whole as the time left: 100,000 · 86,400 / 172,800 =
  // 50,000. A total of 0 gives 0 and is not divided by.
  for (const auto& [secondsLeft, amount, totalSeconds, left] :
       {Case{86400, 100000, 172800, 50000}, Case{30, 12, 0, 0}, Case{0, 12, 60, 0}}) {
    EXPECT_EQ(amountLeftToCollect(secondsLeft, amount, totalSeconds), left) << secondsLeft << " of " << totalSeconds;
  }

  auto& list = driver.open<GameMoveListUI>(PopupId::MoveList);
  CArrowData gathering = march(5, Collecting, 0);
  gathering.setTimes(172800, 86400);
  gathering.resource = CRssData{.gatheringAmount = 100000};
  file(gathering);
  // std::stoi stops at the slash, so this is the number already collected.
  const auto collected = [&] { return std::stoi(textOf(*list.findRow(5), "num_collect")); };
  driver.run(1.1s);
  EXPECT_THAT(textOf(*list.findRow(5), "num_collect"), testing::EndsWith("/100000"));
  const int first = collected();
  EXPECT_NEAR(first, 50000, 1);
  // 100,000 over 172,800 seconds is about 0.58 a second, or 2.3 in four. The tolerance of 1 takes
  // in the rounding of both readings.
  driver.run(4s);
  EXPECT_NEAR(collected(), first + 2, 1) << "a refresh lets it run on";
}

TEST_F(MarchPopups, TheDetailsShowTheMarchAndForgetAnEndedOnesSoldiers) {
  ItemManager::getInstancePtr()->LoadCharCard(json("[1, 10101, 3, 1, 0, 1, 0, 1]"));
  CArrowData hunt = march(6, MonsterMove);
  // The second place is empty and the third names a card that is not held. Only the first can be
  // drawn.
  hunt.deck = {1, 0, 77};
  hunt.soldierIds = {3001};
  hunt.soldierCounts = {100};
  file(hunt);
  driver.open<GameMoveListUI>(PopupId::MoveList);
  driver.run(1.1s);
  driver.tap("button_info");
  driver.run(0.5s);

  auto& details = *dynamic_cast<GameMoveInfoPopup*>(driver.lobby().FindPopupUI(PopupId::MoveInfo));
  ASSERT_TRUE(details.isVisible());
  EXPECT_EQ(driver.text("title"), "On patrol");
  EXPECT_EQ(details.get("node_char_1")->children().size(), 1u);
  EXPECT_TRUE(details.get("node_char_2")->children().empty()) << "a card that is not held is left out";
  EXPECT_EQ(driver.text(details.get("char_battle_point_2")), "");
  EXPECT_FALSE(shows(details, "bg_notice_empty"));
  // Kept for the comparison below: this number counts the soldiers, whereas the one in the list
  // row counts the characters alone.
  const std::string withSoldiers = driver.text(details.get("num_battle_point"));
  driver.screenshot("march_details");

  auto* row = dynamic_cast<GameMoveListUI*>(driver.lobby().FindPopupUI(PopupId::MoveList))->findRow(6);
  const std::string characters = driver.text(row->get("num_battlepoint"));
  EXPECT_NE(withSoldiers, characters);
  // The clock must not run between this and the next call, as a refresh could take away the row
  // that the pointer refers to. With the march gone, the details have no soldiers to read and fall
  // back to the characters' points.
  end(6);
  details.SetListCell(*row);
  EXPECT_TRUE(shows(details, "bg_notice_empty"));
  EXPECT_EQ(driver.text(details.get("num_battle_point")), characters);
}

// Adds an arrow on the map to the fixture, for popups that are opened on a march and not from the
// list.
class MarchOnTheMap : public MarchPopups {
 protected:
  // Puts a new march on a new arrow and opens the popup on it. A test may call it repeatedly with
  // one popup id and go on using the first reference, as the same popup is filled again.
  GameWorldMovePopup& show(PopupId id, eWorld_Move kind, MarchId marchId = 8) {
    arrow_ = engine::make<WorldArrow>();
    CArrowData data = march(marchId, kind);
    data.ownerName = "Corvane High";
    arrow_->SetArrowData(data);
    auto* popup = dynamic_cast<GameWorldMovePopup*>(driver.lobby().GetWorldPopupUI(id, arrow_.get(), false));
    // A failed cast gives null. Throwing ends the test with a clear message instead of a null
    // dereference.
    if (!popup) throw std::logic_error{"the popup is not registered"};
    driver.step();
    return *popup;
  }

  // The popup is handed a plain pointer, so the fixture holds the arrow while the popup is in use.
  engine::Ref<WorldArrow> arrow_;
};

TEST_F(MarchOnTheMap, EachKindShowsItsEndOrNeither) {
  GameWorldMovePopup& mine = show(PopupId::WorldMoveMine, MonsterMove);
  EXPECT_TRUE(shows(mine, "node_location"));
  EXPECT_EQ(driver.text("num_pos"), "(X:12/Y:24)");
  EXPECT_TRUE(shows(mine, "button_return") && shows(mine, "button_acc"));
  EXPECT_FALSE(shows(mine, "button_acc_return"));
  EXPECT_FALSE(shows(mine, "node_emoticon"));
  EXPECT_EQ(mine.get("node_move_sprite")->children().size(), 1u);
  driver.screenshot("march_mine");

  // The result is dropped because mine already refers to this popup. The checks that follow
  // therefore also prove that nothing of the march before is left showing.
  show(PopupId::WorldMoveMine, MonsterReturnWin);
  EXPECT_TRUE(shows(mine, "node_return"));
  // On the way back both tiles are the end tile. The Collecting case below has the player at the
  // start and the target at the end.
  EXPECT_EQ(std::pair(mine.playerTile(), mine.targetTile()), std::pair(kTarget, kTarget));
  EXPECT_TRUE(shows(mine, "button_acc_return"));
  EXPECT_FALSE(shows(mine, "button_return"));

  show(PopupId::WorldMoveMine, Collecting);
  for (const auto* part : {"node_location", "node_return", "button_return", "button_acc", "button_acc_return"}) {
    EXPECT_FALSE(shows(mine, part)) << part;
  }
  EXPECT_EQ(std::pair(mine.playerTile(), mine.targetTile()), std::pair(kHome, kTarget));

  show(PopupId::WorldMoveMine, toEnum<eWorld_Move>(kWorldMoveCount + 3));
  EXPECT_TRUE(mine.get("node_move_sprite")->children().empty());

  driver.tap("Button_off");
  EXPECT_FALSE(mine.isVisible());
  GameWorldMovePopup& theirs = show(PopupId::WorldMove, Attack);
  // The popup for another player's march has no such button at all, so it is looked up by name and
  // not asked whether it is visible.
  EXPECT_FALSE(theirs.findByName("button_return"));
  driver.screenshot("march_theirs");
}

TEST_F(MarchOnTheMap, AnEmoticonIsSentForTheMarch) {
  auto& mine = dynamic_cast<GameWorldMoveMinePopup&>(show(PopupId::WorldMoveMine, Attack));
  // Each slot of the picker must hold an emoticon, or the tap on button 8 could pass through an
  // empty one.
  EXPECT_EQ(std::ranges::count(mine.emoticons(), nullptr), 0);
  driver.tap("button_emoticon");
  EXPECT_TRUE(shows(mine, "node_emoticon"));
  driver.screenshot("march_emoticons");
  driver.tap("button_emotion_8");
  // IsAlready turns false once the command has gone out. The next test reads the same flag as true
  // after a tap that sends nothing.
  EXPECT_FALSE(NNetworkMgr::getInstancePtr()->IsAlready(CommandId::WorldMoveEmoticon));
  EXPECT_TRUE(mine.isVisible()) << "the panel stays open";
}

TEST_F(MarchOnTheMap, AnEmptySlotSendsNothingAndARowOutsideThePickerIsSkipped) {
  const std::string original = readDataFile("jsondata/WorldEmoticonTable.csv").value();
  // Keeps the lines above the row with id 1, so the test's rows stand under the real column heads.
  std::string rows = original.substr(0, original.find("\n1,"));
  rows +=
      "\n1,0,1,emoticons,,emoticon_smile\n2,0,9,emoticons,,emoticon_laugh\n3,0,0,emoticons,,emoticon_angry\n"
      "4,1,2,emoticons,,emoticon_cry\n5,0,3,emoticons,,emoticon_love\n6,0,3,emoticons,,emoticon_shock\n";
  // Slots count from 1. Row 2 names slot 9 and row 3 slot 0, both outside the picker, row 4
  // belongs to group 1, and rows 5 and 6 compete for slot 3.
  NNormalDataMgr::getInstancePtr()->reload(MapTable::Emoticon, [&](std::string_view) { return rows; });
  auto& mine = dynamic_cast<GameWorldMoveMinePopup&>(show(PopupId::WorldMoveMine, Attack));
  EXPECT_EQ(mine.emoticons()[0]->id, 1);
  EXPECT_FALSE(mine.emoticons()[1]) << "another group's row";
  EXPECT_EQ(mine.emoticons()[2]->id, 6) << "the later row of a slot";
  // Of eight slots, the first and the third are filled.
  EXPECT_EQ(std::ranges::count(mine.emoticons(), nullptr), 6);

  driver.tap("button_emoticon");
  // Button 2 stands for index 1, which the rows above left empty.
  driver.tap("button_emotion_2");
  EXPECT_TRUE(NNetworkMgr::getInstancePtr()->IsAlready(CommandId::WorldMoveEmoticon)) << "nothing was sent";
  // The table belongs to a singleton, so the original rows are put back for whatever uses it next.
  NNormalDataMgr::getInstancePtr()->reload(MapTable::Emoticon,
                                           [&](std::string_view) { return std::optional{original}; });
}

TEST_F(MarchOnTheMap, ItClosesWhenTheMarchArrives) {
  GameWorldMovePopup& popup = show(PopupId::WorldMove, Attack);
  ASSERT_TRUE(popup.isVisible());
  // One second more than the 600 that march gives by default.
  driver.run(601s);
  EXPECT_FALSE(popup.isVisible());
}

}  // namespace
