// The popups of rallies, sieges, scouts and deliveries, each filled from a report in the mail store.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "battle/flow/model/battle_replay.h"
#include "cards/widgets/square/game_square_char_card.h"
#include "engine/render/sprite.h"
#include "engine/widgets/text.h"
#include "events/event_handler.h"
#include "events/layer_event_mgr.h"
#include "mail/model/game_post_manager.h"
#include "mail/reports/muster/game_post_detail_muster_popup.h"
#include "mail/reports/muster/game_post_detail_school_battle_popup.h"
#include "mail/reports/recon/game_post_detail_recon_card.h"
#include "mail/reports/recon/game_post_detail_recon_popup.h"
#include "mail/reports/recon/game_post_detail_school_recon_popup.h"
#include "mail/reports/transport/game_post_detail_transport_popup.h"
#include "net/connection/net_user_info.h"
#include "support/json.h"
#include "support/lobby_driver.h"
#include "support/screen_driver.h"

namespace {

using engine::Node;
using engine::Text;
using testing::ElementsAre;

/// Makes the report the mail's current one, without opening anything.
void current(const std::string& detail) {
  // The number grows over the whole run of the program, so a report never replaces one that an
  // earlier call stored; the first gets 101.
  static PostId id = 100;
  GamePostManager& mail = *GamePostManager::getInstancePtr();
  // The flag is raised just for the load and lowered before a test shows any popup.
  mail.m_bReplay = true;
  mail.LoadDetailPost(++id, json(detail));
  mail.m_bReplay = false;
  // This is the number a popup looks up when it is shown, so a test can also point it at a report
  // that does not exist.
  mail.m_nCurrentPost = id;
}

/// Shows the popup again, as the lobby does for the next report.
void reopen(CGameUI& popup) {
  // The popup is hidden first so that the next call really is a change from hidden to shown, which
  // is when the tests expect it to read the current report.
  popup.setVisible(false);
  popup.setVisible(true);
}

/// The texts of that name under the node whose ancestors up to it are all shown.
std::vector<std::string> shown(const Node& root, std::string_view name) {
  std::vector<std::string> texts;
  const std::function<void(const Node&)> walk = [&](const Node& node) {
    // Stopping here leaves out the whole subtree, so a text that is itself visible inside a hidden
    // panel is not counted.
    if (!node.isVisible()) return;
    if (const auto* text = dynamic_cast<const Text*>(&node); text && node.name() == name) texts.push_back(text->text());
    for (const Node* child : node.children()) walk(*child);
  };
  walk(root);
  return texts;
}

/// The shown defenders of a scouting report.
std::vector<const Node*> shownCards(const Node& root) {
  std::vector<const Node*> cards;
  const std::function<void(const Node&)> walk = [&](const Node& node) {
    if (!node.isVisible()) return;
    // Cards are recognised by their type, so the result does not depend on what the layout calls
    // them.
    if (dynamic_cast<const GamePostDetailReconCard*>(&node)) cards.push_back(&node);
    for (const Node* child : node.children()) walk(*child);
  };
  walk(root);
  return cards;
}

/// For each shown panel of that name, in order, how many of its cards are shown.
std::vector<int> shownCards(const Node& root, std::string_view panel) {
  std::vector<int> counts;
  // The count is passed down by value: null outside a panel, otherwise the place of the nearest
  // panel above. It points into the vector, and a later emplace_back may move the elements, so it
  // must not be used for an outer panel once an inner one of the same name has been met.
  const std::function<void(const Node&, int*)> walk = [&](const Node& node, int* count) {
    if (!node.isVisible()) return;
    if (dynamic_cast<const GameSquareCharCard*>(&node)) {
      if (count) ++*count;
      // A card is counted once and its inside is not searched; one outside any such panel is
      // passed over.
      return;
    }
    // The new count starts at zero, so a shown panel without cards still has its place in the
    // result.
    if (node.name() == panel) count = &counts.emplace_back();
    for (const Node* child : node.children()) walk(*child, count);
  };
  walk(root, nullptr);
  return counts;
}

// Unlike shown(), this makes no check of visibility. The "(missing)" keeps a node that was not
// found apart from one whose text is empty.
std::string text(const Node& root, std::string_view name) {
  const auto* found = root.find<Text>(name);
  return found ? found->text() : "(missing)";
}

/// [id, fighter, attribute, grade, level, exp, reinforce, state, power]
std::string card(int id, int attribute, int64_t power) {
  // The fighter, grade and level are fixed, so cards differ in number, attribute and power:
  // card(3, 2, 1) gives [3, 10101, 2, 1, 5, 0, 0, 1, 1].
  return fmt::format("[{}, 10101, {}, 1, 5, 0, 0, 1, {}]", id, attribute, power);
}

/// A side of a mass battle whose leader brings the cards 1 to 3 of its first line.
std::string massSide(UserId leader, const std::string& name, const std::string& supporters, int64_t power) {
  // The power is written twice, for the leader and for card 1. Cards 2 and 3 add 1 each, so the
  // first line adds up to power + 2, with two cards of attribute 0 and one of attribute 2. The
  // supporters are pasted in as JSON, and an empty string gives an empty list.
  return fmt::format(R"([[{}, "{}", "", 1, 2, 10101, {}, [1, 2, 3]], [{}], [[[{}, {}, {}], []], [[], []], [[], []]],
                         [], [], [[], []]])",
                     leader, name, power, supporters, card(1, 0, power), card(2, 0, 1), card(3, 2, 1));
}

// Type 2 is the rally and 11 the siege; both use this one layout. The pair [120, 0] is the
// experience of the attacking and the defending side.
std::string massReport(int type, UserId attacker, UserId defender, const std::string& attackSupporters,
                       const std::string& defenceSupporters, int64_t power = 1) {
  return fmt::format("[{}, [1, [5, 0, 0, 0], [120, 0]], [{}, {}]]", type,
                     massSide(attacker, "Ann", attackSupporters, power),
                     massSide(defender, "Bob", defenceSupporters, power));
}

class MassReportPopups : public testing::Test {
 protected:
  // The driver is a member and so is built before this body runs; the viewer's number is set
  // afterwards, before the test opens a popup.
  MassReportPopups() { userInfo().userId = kViewer; }

  static constexpr UserId kViewer = 7;
  ScreenDriver driver;
};

TEST_F(MassReportPopups, TheViewersSideDecidesThePanelTheExperienceAndTheLoot) {
  auto& popup = driver.open<GamePostDetailMusterPopup>();
  struct Case {
    UserId attacker, defender;
    const char* defenceSupporters;
    bool attacks, loot;
  };
  // The viewer is in turn the attacking leader, the defending leader, a supporter of the defence
  // and a stranger. The stranger sees the attacker's panel but no loot, so the loot cannot be
  // decided by the panel alone.
  for (const Case& each : {Case{kViewer, 2, "", true, true}, Case{1, kViewer, "", false, false},
                           Case{1, 2, R"([7, "Me", [1]])", false, false}, Case{1, 2, "", true, false}}) {
    current(massReport(2, each.attacker, each.defender, "", each.defenceSupporters));
    reopen(popup);
    EXPECT_EQ(popup.viewerAttacks(), each.attacks) << each.attacker << " " << each.defender;
    EXPECT_EQ(popup.find<Node>("node_atk")->isVisible(), each.attacks);
    EXPECT_EQ(popup.find<Node>("node_def")->isVisible(), !each.attacks);
    EXPECT_EQ(shown(popup, "num_gold").size(), each.loot ? 1U : 0U);
    // Asking for the shown texts proves that one panel's experience is visible and the other's is
    // not.
    EXPECT_THAT(shown(popup, "num_exp_1"), ElementsAre(each.attacks ? "+120 EXP" : "0 Exp"));
    // The leader brings three cards: the places of a fourth and a fifth show no empty bar's track.
    EXPECT_FALSE(popup.find<Node>("exp_progress_4")->parent()->isVisibleInTree());
  }
}

TEST_F(MassReportPopups, PointsBeyondThirtyTwoBitsAreWrittenWhole) {
  auto& popup = driver.open<GamePostDetailMusterPopup>();
  // The number is above 2,147,483,647, the largest a signed 32-bit value holds, so a narrow step
  // anywhere on the way would change the text.
  current(massReport(2, kViewer, 2, "", "", 3'000'000'000));
  reopen(popup);
  EXPECT_EQ(text(popup, "num_ability_point_atk"), "3,000,000,000");
  // The total adds the two other cards of the first line: 3,000,000,000 + 1 + 1.
  EXPECT_EQ(text(popup, "num_battle_point_atk"), "Power : 3,000,000,002");
  EXPECT_THAT(shown(popup, "num_type_1_atk"), ElementsAre("2"));
  EXPECT_THAT(shown(popup, "num_type_3_atk"), ElementsAre("1"));
}

TEST_F(MassReportPopups, RowsFollowThePlacesOfSupportersAndASiegeSkipsTheFirst) {
  // Dee names a card 99 that none of the lines holds, and Eli brings none. The counts below are
  // therefore 2, 3 and 0 after the marker's own 0.
  const std::string three = R"([11, "Cy", [1, 2]], [12, "Dee", [1, 2, 3, 99]], [13, "Eli", []])";
  const std::string one = R"([21, "Eve", [3]])";
  auto& rally = driver.open<GamePostDetailMusterPopup>();
  current(massReport(2, kViewer, 2, three, one));
  reopen(rally);
  EXPECT_THAT(shown(rally, "text_player_name_atk"), ElementsAre("Cy", "Dee", "Eli"));
  EXPECT_THAT(shown(rally, "text_player_name_def"), ElementsAre("Eve"));
  // The head's marker first, then the rows: only the cards that the lines hold, so not Dee's fourth.
  EXPECT_THAT(shownCards(rally, "node_atk"), ElementsAre(0, 2, 3, 0));
  // The same rows for a report with fewer places: the extra row is left out.
  current(massReport(2, kViewer, 2, one, ""));
  reopen(rally);
  EXPECT_THAT(shown(rally, "text_player_name_atk"), ElementsAre("Eve"));
  EXPECT_THAT(shown(rally, "text_player_name_def"), testing::IsEmpty());
  EXPECT_THAT(shownCards(rally, "node_atk"), ElementsAre(0, 1));

  auto& siege = driver.open<GamePostDetailSchoolBattlePopup>();
  current(massReport(11, kViewer, 2, three, one));
  reopen(siege);
  // The siege leaves out the supporter in the first place, so Cy is missing here, and Eve, the
  // defence's sole supporter, leaves that side without rows.
  EXPECT_THAT(shown(siege, "text_player_name_atk"), ElementsAre("Dee", "Eli"));
  EXPECT_THAT(shown(siege, "text_player_name_def"), testing::IsEmpty());
  EXPECT_EQ(shown(siege, "num_gold").size(), 0U);
}

TEST_F(MassReportPopups, AReportOfAnotherKindOrNoneLeavesThePopupEmpty) {
  auto& rally = driver.open<GamePostDetailMusterPopup>();
  current(massReport(2, kViewer, 2, R"([11, "Cy", [1]])", ""));
  reopen(rally);
  // Without this the checks for emptiness could pass on a popup that had never been filled.
  ASSERT_EQ(text(rally, "text_name_atk"), "Ann");
  // The siege report is built exactly like a rally, so the popup has to go by the type and not by
  // whether the data can be read.
  for (const std::string& other : {massReport(11, kViewer, 2, "", ""), std::string{"[3, [1, 2, 3, 4], []]"}}) {
    current(other);
    reopen(rally);
    EXPECT_THAT(shown(rally, "text_name_atk"), testing::IsEmpty());
    EXPECT_THAT(shown(rally, "text_player_name_atk"), testing::IsEmpty());
  }
  GamePostManager::getInstancePtr()->m_nCurrentPost = 99999;
  reopen(rally);
  EXPECT_THAT(shown(rally, "text_name_atk"), testing::IsEmpty());
}

TEST_F(MassReportPopups, ADefenderOfNoKnownKindKeepsNothingOfTheCardBefore) {
  auto& popup = driver.open<GamePostDetailReconPopup>();
  current(R"([8, [0], [["Ann", 10101, "Alpha", 1, 2, 5], [[10101, 9, 30, 4]], [], [], [], [1, 2, 3]]])");
  reopen(popup);
  // The reference is kept through the later reopenings, so the test also relies on the popup
  // reusing this node.
  Node& first = *popup.find<Node>("node_char_1");
  EXPECT_EQ(text(first, "number"), "30");
  EXPECT_FALSE(first.find<Node>("node_type_icon")->children().empty());
  EXPECT_TRUE(first.find<Node>("star_6")->isVisible()) << "more than six stars show six";
  EXPECT_EQ(text(popup, "text_guild"), "[Alpha]");
  EXPECT_EQ(text(popup, "num_rock_1"), "1");

  // No table knows the number 99999. The level, written in the report, still appears, while
  // everything looked up for the card must be cleared.
  current(R"([8, [0], [["Bea", 99999, "", 1, 2, 3000000000], [[99999, 4, 7, 1]], [], [], [], [5, 6, 7, 8]]])");
  reopen(popup);
  EXPECT_EQ(text(first, "number"), "7");
  for (const char* icon : {"node_type_icon", "node_rare_grade", "node_icon_reinforce", "node_char"}) {
    EXPECT_TRUE(first.find<Node>(icon)->children().empty()) << icon;
  }
  EXPECT_FALSE(first.find<Node>("star_1")->isVisible());
  EXPECT_EQ(text(popup, "text_guild"), "");
  EXPECT_EQ(text(popup, "num_ability_point"), "3,000,000,000");
  // The soldiers are added up over the four numbers: 5 + 6 + 7 + 8 = 26.
  EXPECT_EQ(text(popup, "num_set_soldier"), "26");
  for (const char* kind : {"num_rock_1", "num_scissors_1", "num_paper_1"}) EXPECT_EQ(text(popup, kind), "0") << kind;

  // A report of another kind: none of the defenders, their stars or their levels stay.
  current(R"([8, [0], [["Ann", 10101, "Alpha", 1, 2, 5], [[10101, 9, 30, 4]], [], [], [], [1, 2, 3]]])");
  reopen(popup);
  // Makes sure the stars are back before the foreign report is shown, or their absence would prove
  // nothing.
  ASSERT_TRUE(first.find<Node>("star_1")->isVisible());
  current("[3, [1, 2, 3, 4], []]");
  reopen(popup);
  EXPECT_THAT(shownCards(popup), testing::IsEmpty());
  EXPECT_THAT(shown(popup, "number"), testing::IsEmpty());
}

TEST_F(MassReportPopups, ShowingAReportTakesOutOnlyThePicturesThatAReportPutIn) {
  const auto section = engine::make<Node>();
  section->setName("node_lv1_on");
  // This picture stands directly in the section and did not come through showFace or showPicture,
  // so emptying must leave it alone.
  const auto layoutIcon = engine::Sprite::create("ui_icon_roc.png");
  section->addChild(layoutIcon);
  Node* holders[2]{};
  for (Node*& holder : holders) {
    const auto made = engine::make<Node>();
    // Both holders have the same name, so clearing just the first one found would not be enough.
    made->setName("node_char");
    section->addChild(made);
    holder = made.get();
  }
  GamePostDetailPopup::showFace(holders[0], 10101);
  GamePostDetailPopup::showPicture("ui_icon_sci.png", holders[1]);
  ASSERT_EQ(holders[0]->children().size(), 1U);
  ASSERT_EQ(holders[1]->children().size(), 1U);

  GamePostDetailPopup::emptyReport(*section);
  EXPECT_TRUE(holders[0]->children().empty());
  EXPECT_TRUE(holders[1]->children().empty());
  // The holders stay as nodes and lose what was in them: the layout's picture and two holders make
  // three.
  ASSERT_EQ(section->children().size(), 3U);
  EXPECT_EQ(section->children().front().get(), layoutIcon.get());
}

TEST_F(MassReportPopups, ASchoolWithoutAFortRowShowsOnlyWhatTheReportSays) {
  auto& popup = driver.open<GamePostDetailSchoolReconPopup>();
  current(R"([12, [0], [[101, 1, 2, "Night Study Club", "Cy"], [[10101, 10], [10201, 20], [99999, 40]],
                        [[1001, 100, 1], [2001, 200, 2], [3001, 300, 3]]]])");
  reopen(popup);
  ASSERT_EQ(text(popup, "text_name"), "Northgate Tech");
  ASSERT_FALSE(popup.find<Node>("node_avatar")->children().empty());
  // The cards give 10 + 20; the 40 belongs to a number without a row and is left out. The soldiers
  // below are 100 + 200 + 300.
  EXPECT_EQ(text(popup, "num_battle_point_1"), "30") << "a card without an item row adds nothing";
  EXPECT_EQ(text(popup, "num_battle_point_soldier"), "600");

  // Without a fort row the name, place and picture have no source, while the player's name and the
  // soldiers come from the report. With one line of soldiers, the three later levels show their
  // notices.
  current(R"([12, [0], [[9999, 1, 2, "", "Dee"], [], [[1001, 5, 1]]]])");
  reopen(popup);
  EXPECT_EQ(text(popup, "text_name"), "");
  EXPECT_EQ(text(popup, "text_pos"), "");
  EXPECT_EQ(text(popup, "text_player_name"), "Dee");
  EXPECT_EQ(text(popup, "num_ability_point"), "1");
  EXPECT_TRUE(popup.find<Node>("node_avatar")->children().empty());
  EXPECT_EQ(text(popup, "num_scissors_soldier"), "0");
  EXPECT_EQ(text(popup, "num_battle_point_soldier"), "5");
  for (const char* notice : {"notice_lv3", "notice_lv4", "notice_lv5"}) {
    EXPECT_TRUE(popup.find<Node>(notice)->isVisible()) << notice;
  }
  popup.setVisible(false);
  EXPECT_TRUE(popup.find<Node>("node_avatar")->children().empty());
}

TEST_F(MassReportPopups, ADeliveryWithAnUnknownFaceShowsNoneOfTheOneBefore) {
  auto& popup = driver.open<GamePostDetailTransportPopup>();
  current(R"([3, [1500, 0, 20, 1000000], [["Cy", "", 3000000000, 10201, 12, 345], ["Dee", "Alpha", 5, 10101, 1, 2]]])");
  reopen(popup);
  EXPECT_EQ(text(popup, "num_ability_point_1"), "3,000,000,000");
  EXPECT_EQ(text(popup, "text_pos_1"), "(X:12/Y:345)");
  // A zero amount is still written, with its sign, and not left blank.
  EXPECT_EQ(text(popup, "num_redstone"), "+0");
  ASSERT_FALSE(popup.find<Node>("node_char_1")->children().empty());
  // Both faces are unknown, so the two holders filled by the report before must end up empty.
  current(R"([3, [1, 2, 3, 4], [["Eve", "", 1, 99999, 0, 0], ["Fay", "", 1, 99999, 0, 0]]])");
  reopen(popup);
  EXPECT_TRUE(popup.find<Node>("node_char_1")->children().empty());
  EXPECT_TRUE(popup.find<Node>("node_char_2")->children().empty());
  EXPECT_EQ(text(popup, "num_yellowstone"), "+4");
}

TEST(MassReportReplays, TheRallyAndTheSiegeReplayOnTheirOwnStages) {
  userInfo().userId = 7;
  LobbyDriver driver;
  int replays = 0;
  // The handler counts into a local variable by reference, so it must not be called after this
  // test has returned.
  LayerEventMgr::AddLayerEventFun(nullptr, EventId::GoToBattleReplay, eventHandler([&] { ++replays; }));
  struct Case {
    int type;
    PopupId popup;
    const char* stage;
  };
  for (const Case& each : {Case{2, PopupId::PostDetailGathering, "stagedata/AddMode/30VS30.json"},
                           Case{11, PopupId::PostDetailSchoolBattle, "stagedata/AddMode/30VS30_Occupy.json"}}) {
    current(massReport(each.type, 7, 2, "", ""));
    const PostId shown = GamePostManager::getInstancePtr()->m_nCurrentPost;
    auto& popup = driver.open<CGameUI>(each.popup);
    popup.setVisible(false);
    popup.setVisible(true);
    driver.step();
    // The flag is set beforehand to show that neither popup lets it choose the stage: both must
    // still name their own.
    BattleReplay::getInstancePtr()->isFiveOnFive = true;
    driver.tap("button_replay");
    EXPECT_EQ(BattleReplay::getInstancePtr()->replayScript().stage, each.stage);
    EXPECT_EQ(BattleReplay::getInstancePtr()->replayScript().formation, "DefaultFormation");
    // Starting a replay must leave the current report as it was, so that the popup can find it
    // again.
    EXPECT_EQ(GamePostManager::getInstancePtr()->m_nCurrentPost, shown);
  }
  EXPECT_EQ(replays, 2);
}

}  // namespace
