/*
 * Plays the lobby's school view through a simulated player and checks its scrolling, walking,
 * staff, guild visitors, name bars and popups. A test builds a Player from an account, acts by
 * taps, drags or direct events, lets frames pass, and then reads positions, texts and marks from
 * the scene. The guild's roster is shared state: tests fill it once the player exists, then raise
 * SchoolGuildMembersChanged to bring the visitors. Figures move along with the scrolled picture,
 * so expected positions include the scroll. The parameterised suites repeat the layout checks at
 * three frame sizes.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "common/game_static.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "lobby/school/game_lobby_name_bar_ui.h"
#include "lobby/school/game_lobby_school.h"
#include "lobby/school/lobby_controller.h"
#include "lobby/school/name_bar_overlay.h"
#include "net/connection/net_user_info.h"
#include "net/requests/guild/guild_info.h"
#include "net/requests/guild/network_community.h"
#include "net/requests/school/network_npc.h"
#include "server/rules.h"
#include "server/school/school.h"
#include "support/earlier_process.h"
#include "support/engine/temp_dir.h"
#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "ui/framework/lobby/lobby_screens.h"

namespace {

/// The school's overlay of name bars, recording where its bars go from the frame that this steps; a school without
/// one fails the test.
const NameBarOverlay& nameBars(Player& player) {
  // The pointer form of the cast gives null both for a missing node and for one of another type,
  // so a single check covers both.
  auto* bars = dynamic_cast<NameBarOverlay*>(player.find("school_name_bars"));
  if (!bars) throw std::runtime_error("the school shows no name bars");
  // Recording starts before the step, so the boxes are there when the caller first reads them. The
  // result points into the player's scene and must not outlive it.
  bars->recordBoxes();
  player.step();
  return *bars;
}

using engine::Vec2;
using enum SchoolNpc;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

/// Bare ground at 1280x720, clear of the staff and the HUD.
constexpr Vec2 kYard{700, 160};

// The reference casts throw std::bad_cast when another layer or view is up, which fails the test
// at that point. Tests call this afresh after a relogin rather than keep the old reference.
GameLobbySchool& school(const Player& player) {
  return dynamic_cast<GameLobbySchool&>(*dynamic_cast<LobbyLayer&>(player.layer()).GetLobbyLayerUI());
}

// Puts the staff ids 0 to kSchoolNpcCount - 1 at level 1, whereas the plain account leaves some of
// them as silhouettes without a name. A further with() can change single levels afterwards, as the
// test of the marks does for the president.
Account withAllStaff() {
  return Account::afterTutorial().with([](server::User& user) {
    for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, 1);
  });
}

// Looks at direct children only and gives the effects in child order, hidden ones included. Where
// two marks are expected, the caller compares them without regard to order.
std::vector<std::string> marksOn(const Character& figure) {
  std::vector<std::string> names;
  for (const engine::Node* child : figure.children()) {
    if (auto* effect = dynamic_cast<const ReSkeletonAnimation*>(child)) names.push_back(effect->effectName());
  }
  return names;
}

TEST(Lobby, TheSchoolScrollsWithAllThatStandsOnItAndStopsAtItsEnds) {
  Player player{withAllStaff()};
  const engine::Node& picture = player.get("school");
  const Character& president = *school(player).staff(President);
  const Vec2 place = president.position();

  // The drag goes 400 to the left and 60 up, but the picture may follow sideways only, so its y
  // has to stay 0.
  player.drag(kYard, kYard + Vec2{-400, 60});
  player.run(1s);
  EXPECT_EQ(picture.position(), (Vec2{-400, 0}));
  EXPECT_NEAR(president.position().x, place.x - 400, 0.1);
  // The player's figure starts at x 0, so -400 means it was merely carried along by the ground.
  // Had the drag counted as a tap, it would have walked off towards the finger.
  EXPECT_NEAR(school(player).player()->position().x, -400, 0.1) << "a long drag is no order to walk";
  // The back layer moves a quarter as far as the picture, 100 for 400, which gives the view its
  // depth.
  EXPECT_NEAR(player.get("school_back").position().x, -100, 0.1);

  for (const float side : {-1.f, 1.f}) {
    // Six drags of 500 ask for 3000 in all, meant to overshoot the end so that the limit is what
    // stops the picture.
    for (int drags = 0; drags < 6; ++drags) player.drag(kYard, kYard + Vec2{side * 500, 0});
    // The picture is centred at x 0, so it can move by half of what it has beyond the frame: one
    // 2560 wide would stop at 640 either way. A negative x brings its right end into view, hence
    // the names of the screenshots.
    EXPECT_EQ(picture.position().x, side * (picture.contentSize().width - 1280) / 2);
    // The president's place was read at scroll 0, so taking the picture's x away must give it back
    // at either end.
    EXPECT_NEAR(president.position().x - picture.position().x, place.x, 0.1);
    player.screenshot(side < 0 ? "school_right" : "school_left");
  }
}

TEST(Lobby, ThePlayerWalksToATapEvenWhileTheSchoolScrolls) {
  Player player{Account::afterTutorial()};
  const Character& me = *school(player).player();
  player.tapAt({1060, 170});
  // A fifth of a second leaves the walk under way when the drag begins; waiting longer could let
  // it finish first and the test would miss the case it is for.
  player.run(0.2s);
  player.drag(kYard, kYard - Vec2{300, 0});
  player.run(3s);
  // The goal is a spot on the ground, not on the screen. The tap at x 1060 lies 420 right of the
  // middle at 640, and the scroll of 300 to the left carries that goal to 120.
  EXPECT_LT(me.position().distance({120, -230}), 21);
  const float nearScale = me.scaleY();

  // This tap is high up on the wall. The shift that turned y 170 into -230 would turn 500 into
  // 100, but the walk has to end at -60, the back of the yard; x is simply 560 - 640 = -80.
  player.tapAt({560, 500});
  player.run(3s);
  EXPECT_LT(me.position().distance({-80, -60}), 21) << "nobody walks up a wall";
  // Further back the figure is drawn smaller. It is also mirrored, having walked left from 120 to
  // -80, and has a lower z-order than the president, who stands nearer.
  EXPECT_LT(me.scaleY(), nearScale);
  EXPECT_LT(me.scaleX(), 0);
  EXPECT_LT(me.zOrder(), school(player).staff(President)->zOrder());
}

TEST(Lobby, ASilhouetteIsMetWithATapAndStaysMet) {
  Player player{Account::afterTutorial()};
  for (const auto& [npc, name] : {std::pair{Training, "Merin"}, std::pair{Arbeit, "Penny"}}) {
    // Before the meeting a silhouette holds the ready pose and its name is not shown, so the name
    // appearing later is proof of the meeting.
    EXPECT_EQ(school(player).staff(npc)->ani().currentAnimation(), "kid_char_ready");
    EXPECT_FALSE(player.seesText(name));
    player.tap(school(player).staff(npc)->touchWidget());
    // The opening has to be caught while it runs, since the figure is hidden just for that time.
    // The three seconds further down let it play out before the idle state is checked.
    player.waitUntil([&] { return school(player).isOpeningFacility(); });
    EXPECT_FALSE(school(player).staff(npc)->isVisible());
    player.waitForText(name);
    player.screenshot("school_meeting");
    player.run(3s);
    EXPECT_FALSE(school(player).isOpeningFacility());
    EXPECT_TRUE(school(player).staff(npc)->lobby()->IsIdle());
    // The player ends up beside the new acquaintance, 80 to the left, with the same allowance of
    // 21 as for other walks.
    EXPECT_NEAR(school(player).player()->position().x, school(player).staff(npc)->position().x - 80, 21);
  }
  // Logging in again builds the school from what the server knows, so the meeting must have been
  // stored there. Food, who was never tapped, is the control: the relogin alone must not reveal
  // anyone.
  player.relogin();
  EXPECT_FALSE(school(player).staff(Training)->lobby()->isSilhouette());
  EXPECT_TRUE(school(player).staff(Food)->lobby()->isSilhouette());
}

TEST(Lobby, TheStaffShowTheirWorkAndTheirLevelUps) {
  // The president is raised to level 2 while the others stay at 1.
  Player player{withAllStaff().with([](server::User& user) { server::setStaffLevel(user, President, 2); })};
  const Character& president = *school(player).staff(President);
  const Character& coach = *school(player).staff(Training);
  EXPECT_THAT(marksOn(president), testing::UnorderedElementsAre("ui_fx_icon_quest_ready", "ui_fx_lvup_ready"));

  // A timed level-up takes up the one place for such jobs, so the president's ready mark has to go
  // although the job is the coach's. The marks are read after some seconds of play, not straight
  // after the reply.
  NNetworkNpc::Npc_lvup_start_Send(Training, JobStart::Timed);
  player.settle();
  player.run(5s);
  EXPECT_THAT(marksOn(president), Not(Contains("ui_fx_lvup_ready"))) << "one level-up at a time";
  // An hour is enough to bring the coach's job to its end, after which the mark for completion is
  // due on the coach.
  player.skip(1h);
  player.run(5s);
  EXPECT_THAT(marksOn(coach), Contains("ui_fx_lvup_complete"));

  const std::tuple<NpcState, std::string, std::vector<std::string>> looks[] = {
      {NpcState::Running, "kid_char_work", {}},
      {NpcState::Finished, "kid_char_bye", {"ui_fx_icon_quest_complete"}},
  };
  for (const auto& [state, animation, marks] : looks) {
    // Replacing the state check lets the test put the president into each state without a quest on
    // the server. The lambda holds the state by value, because it stays in place after this pass
    // of the loop is over.
    president.lobby()->m_fnStateCheck = [state](Character&) { return state; };
    player.run(5s);
    EXPECT_EQ(president.ani().currentAnimation(), animation);
    // The lists are compared whole, so a mark left over from the state before fails as well as a
    // missing one.
    EXPECT_EQ(marksOn(president), marks);
  }
  player.screenshot("school_marks");

  LayerEventMgr::DirectEvent(EventId::NpcSaysBye, Training);
  // No frame is stepped between the event and this check: a direct event has to change the
  // animation at once. The return to idle, in contrast, needs time to pass.
  EXPECT_EQ(coach.ani().currentAnimation(), "kid_char_bye");
  player.waitUntil([&] { return coach.lobby()->IsIdle(); });
}

TEST(Lobby, TheRingTakesThePlaceOfANameBarUntilTheSchoolIsTouched) {
  Player player{withAllStaff()};
  // A plain CGameUI stands in for the ring under its id, so this test is about where and when the
  // ring shows, not about its buttons.
  lobbyScreens().addPopup<CGameUI>(PopupId::SchoolNpcButton);
  const Character& president = *school(player).staff(President);
  player.tap(president.touchWidget());
  const CGameUI* ring = player.layer().FindPopupUI(PopupId::SchoolNpcButton);
  ASSERT_TRUE(ring && ring->isVisible());
  // The ring is centred on the figure's body: for a figure 200 high it sits 100 above the figure's
  // position.
  EXPECT_EQ(ring->position(), president.position() + Vec2(0, president.GetHeight() / 2));
  // Only the touched figure gives up its name bar; a colleague's name has to stay.
  EXPECT_TRUE(!player.seesText("Zel") && player.seesText("Merin"));
  player.tapAt(kYard);
  EXPECT_FALSE(ring->isVisible());
}

TEST(Lobby, TheShopOpensByItselfOnlyOnce) {
  Player player{Account::afterTutorial()};
  lobbyScreens().addPopup<CGameUI>(PopupId::Shop);
  GameStatic::m_bShowShop = true;
  // The flag is set once but the school is created twice. The first pass must open the shop and so
  // use the flag up, and the second must find the history empty.
  for (const PopupId top : {PopupId::Shop, LobbyLayer::kEmptyHistory}) {
    player.layer().CreateLobbyLayerUI(LobbyView::School, false);
    EXPECT_EQ(player.layer().GetLastHistory(), top);
    // Takes the shop down between the passes, so that the second one does not see the first one's
    // popup.
    player.layer().ALLHideUI();
  }
}

// The popup may not have been made yet, which counts as not showing. Visibility is asked of the
// whole tree, since a hidden parent hides the shop too.
bool shopShows(const Player& player) {
  const engine::Node* shop = player.layer().FindPopupUI(PopupId::Shop);
  return shop && shop->isVisibleInTree();
}

// The shop greets the player as the game starts once a day, not at every start.
TEST(Lobby, TheShopDoesNotOpenByItselfAgainAfterARelaunchOnTheSameDay) {
  const TempDir saved;
  // The first start runs in a process of its own, so no static such as GameStatic::m_bShowShop
  // carries over. The copied files are all that links the two starts, and that is where the day's
  // greeting must be remembered.
  ASSERT_TRUE(inEarlierProcess([&] {
    Player player{Player::Launch{}};
    player.install(Account::afterTutorial());
    player.goToLobby();
    player.run(1s);
    ASSERT_TRUE(shopShows(player)) << "the first start of the day";
    // The first back closes the shop, the second asks whether to quit. The data is copied after
    // the game has quit and the server has stopped, so that the copy has what was saved on the way
    // out.
    player.back();
    player.settle();
    player.back();
    player.confirm();
    player.waitUntil([&] { return player.hasQuit(); });
    player.server().stop();
    std::filesystem::copy(player.dataDir().path(), saved.path(), std::filesystem::copy_options::recursive);
  }));
  Player player{Player::Launch{.savedData = saved.path()}};
  player.goToLobby();
  player.run(1s);
  player.screenshot("school_relaunched");
  EXPECT_FALSE(shopShows(player));
  // Shows that the school was really reached; otherwise a start stuck elsewhere would also show no
  // shop.
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::School);
}

TEST(Lobby, TheViewFollowsThePlayerToAFacilityUnlessADragCutsIn) {
  Player player{withAllStaff()};
  constexpr auto kWorkshop = PopupId::SchoolPractice;
  lobbyScreens().addPopup<CGameUI>(kWorkshop);
  for (const EventId event : {EventId::NpcChanged, EventId::OpenNpc, EventId::GoToNpc, EventId::GoToNpcThenPopup,
                              EventId::GuideFocusNpc, EventId::NpcSaysBye}) {
    // The ids just outside the range on either side, as the valid ones run from 0 to
    // kSchoolNpcCount - 1. Events that carry them must be ignored and send no staff command to the
    // server.
    for (const int nobody : {-1, kSchoolNpcCount}) LayerEventMgr::DirectEvent(event, nobody, true);
  }
  EXPECT_THAT(player.takeCommands(), Not(Contains(testing::HasSubstr("npc"))));

  LayerEventMgr::DirectEvent(EventId::GoToNpcThenPopup, Practice, true);
  // The drag comes while the player is on the way, and must call off the popup too, not just the
  // scrolling. Four seconds later the history is still empty.
  player.drag(kYard, kYard + Vec2{100, 0});
  player.run(4s);
  EXPECT_EQ(player.layer().GetLastHistory(), LobbyLayer::kEmptyHistory);

  LayerEventMgr::DirectEvent(EventId::GoToNpcThenPopup, Practice, true);
  player.run(6s);
  EXPECT_EQ(player.layer().GetLastHistory(), kWorkshop);
  // An undisturbed walk ends with the view centred on the player, so the figure stands near x 0
  // wherever the facility is.
  EXPECT_NEAR(school(player).player()->position().x, 0, 5);
}

TEST(Lobby, OfficersOfTheGuildVisitAndEveryoneLeavesWithTheView) {
  Player player{withAllStaff()};
  Guild_Info& guild = NNetworkCommunity::getInstancePtr()->guildInfo();
  guild.nGuildUid = 1;
  // Three of the four hold a rank above plain member and come to visit; Newcomer, a Member, stays
  // away. Hence the kSchoolNpcCount + 3 figures below.
  guild.listMember = {{7, 10701, GuildGrade::Master, 31, "Rosalind"},
                      {8, 10201, GuildGrade::Member, 2, "Newcomer"},
                      {9, 10101, GuildGrade::SubMaster, 1, "Ann"},
                      {10, 11201, GuildGrade::HighMember, 9, "Bo"}};
  // Raised twice on purpose: the second event must not bring the same visitors again.
  for (int times = 0; times < 2; ++times) LayerEventMgr::DirectEvent(EventId::SchoolGuildMembersChanged);
  player.step();
  // A reference to the live map, so the later size checks see figures that were added or removed
  // since.
  const auto& figures = CharacterManager::getInstancePtr()->lobbyMap();
  ASSERT_EQ(figures.size(), kSchoolNpcCount + 3);
  EXPECT_TRUE(player.seesText("Rosalind") && player.seesText("Leader") && !player.seesText("Newcomer"));
  player.screenshot("school_visitors");

  const Character& visitor = *figures.rbegin()->second;
  const Vec2 arrival = visitor.position();
  // Visitors stroll about unprompted and may rest first, so the wait is a long one.
  player.waitUntil([&] { return visitor.position().distance(arrival) > 100; }, 150s);

  const Vec2 place = school(player).player()->position();
  // Changing the representative character must leave the player on the same spot and add no figure
  // to the map.
  LayerEventMgr::DirectEvent(EventId::RepresentCharChanged);
  EXPECT_EQ(school(player).player()->position(), place);
  EXPECT_EQ(figures.size(), kSchoolNpcCount + 3);

  // Leaving must take down names and scenery alike. Coming back has to bring the visitors again
  // from the roster, without a new event.
  player.layer().ChangeLobbyLayerUI(LobbyView::StageSelect, false);
  player.run(2s);
  EXPECT_FALSE(player.seesText("Rosalind") || player.seesText("Zel"));
  EXPECT_THAT(player.findAll("school_near"), IsEmpty());
  player.back();
  player.waitForText("Rosalind");
}

/// Whether any two of the boxes cover one another by more than an edge.
bool anyOverlap(const std::vector<engine::Rect>& boxes) {
  for (size_t first = 0; first < boxes.size(); ++first) {
    for (size_t second = first + 1; second < boxes.size(); ++second) {
      // Both sides of the shared area must exceed 1, so neighbours that touch or round into each
      // other pass: boxes from 0 to 100 and from 99 to 200 share a strip 1 wide and do not count.
      const engine::Rect both = boxes[first].intersection(boxes[second]);
      if (both.width > 1 && both.height > 1) return true;
    }
  }
  return false;
}

// The parameter is the frame's width and height in pixels.
class NameBarsOnAScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(NameBarsOnAScreen, KeepClearOfOneAnotherOfTheBuildingsSignsAndOfTheHud) {
  const engine::Size frame(GetParam().first, GetParam().second);
  Player player{withAllStaff(), frame};
  Guild_Info& guild = NNetworkCommunity::getInstancePtr()->guildInfo();
  guild.nGuildUid = 1;
  guild.listMember = {{7, 10701, GuildGrade::Master, 31, "Rosalind"}, {10, 11201, GuildGrade::HighMember, 9, "Bo"}};
  LayerEventMgr::DirectEvent(EventId::SchoolGuildMembersChanged);
  const NameBarOverlay* bars = &nameBars(player);
  ASSERT_EQ(bars->fixedBoxes().size(), static_cast<size_t>(kSchoolNpcCount));
  // With no boxes here the checks against the HUD below would pass without testing anything.
  ASSERT_FALSE(bars->coveringBoxes().empty()) << "the HUD's buttons";

  // The player walks along the back of the yard, under the signs, and past the staff and the visitors.
  for (const Vec2 at : {Vec2{1000, 500}, Vec2{640, 500}, Vec2{230, 500}, Vec2{640, 200}}) {
    // The points are given for 1280x720 and stretched to the frame: {640, 500} becomes {1170, 750}
    // at 2340x1080.
    const Vec2 place{at.x * frame.width / 1280, at.y * frame.height / 720};
    player.tapAt(place);
    // Bars are checked after each of the 200 frames, because an overlap may last no longer than
    // the moment two figures pass.
    for (int step = 0; step < 200; ++step) {
      player.step();
      const std::vector<engine::Rect> drawn = bars->drawnBoxes();
      ASSERT_GE(drawn.size(), 3u);
      ASSERT_FALSE(anyOverlap(drawn)) << "frame " << step << " on the way to " << place.x;
      // The signs as they stood when the bars were placed, as the view may scroll after, and the HUD's buttons now.
      std::vector<engine::Rect> clearOf = bars->keptClearBoxes();
      std::ranges::copy(bars->coveringBoxes(), std::back_inserter(clearOf));
      for (const engine::Rect& keptClear : clearOf) {
        // Kept-clear boxes are added one at a time, as they may overlap one another. The drawn
        // bars are already known to be apart, so a hit here must involve the added box.
        std::vector<engine::Rect> boxes = drawn;
        boxes.push_back(keptClear);
        ASSERT_FALSE(anyOverlap(boxes)) << "frame " << step << " on the way to " << place.x;
      }
    }
    player.screenshot(fmt::format("school_name_bars_{}x{}_{}", frame.width, frame.height, at.x));
  }
}

// The design's own size, a much wider screen and a squarer one, about 1.78, 2.17 and 1.33 to 1.
INSTANTIATE_TEST_SUITE_P(Lobby, NameBarsOnAScreen,
                         testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}, std::pair{1024, 768}));

class LobbyOnAScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(LobbyOnAScreen, TheSchoolKeepsUpWithTheFinger) {
  const engine::Size frame(GetParam().first, GetParam().second);
  Player player{Account::afterTutorial(), frame};
  player.run(2s);
  player.screenshot(fmt::format("school_{}x{}", frame.width, frame.height));
  const Vec2 from{frame.width * 0.55f, frame.height * 0.3f};
  player.drag(from, from - Vec2{frame.width / 4, 0});
  // A quarter of the frame is 256 pixels at 1024 wide and 585 at 2340, yet the picture's x must
  // change by 320 each time, a quarter of the design's 1280.
  EXPECT_NEAR(player.get("school").position().x, -320, 1);
}

TEST_P(LobbyOnAScreen, NoSignOfTheBuildingsLiesUnderAHudButtonWhereverTheSchoolIsScrolled) {
  const engine::Size frame(GetParam().first, GetParam().second);
  Player player{Account::afterTutorial(), frame};
  const NameBarOverlay* bars = &nameBars(player);
  const Vec2 from{frame.width * 0.5f, frame.height * 0.3f};
  // The untouched middle comes first, with no drags, then the right end and then the left. Eight
  // drags of a third of the frame are meant to overshoot the end.
  for (const float side : {0.f, -1.f, 1.f}) {
    for (int drags = 0; drags < (side == 0 ? 0 : 8); ++drags) player.drag(from, from + Vec2{side * frame.width / 3, 0});
    player.step();
    const std::vector<engine::Rect> buttons = bars->coveringBoxes();
    ASSERT_FALSE(buttons.empty());
    for (const engine::Rect& sign : bars->fixedBoxes()) {
      for (const engine::Rect& button : buttons) {
        const engine::Rect both = sign.intersection(button);
        EXPECT_FALSE(both.width > 1 && both.height > 1)
            << "the sign at " << sign.x << ", " << sign.y << " lies under the button at " << button.x << ", "
            << button.y << " with the school scrolled " << player.get("school").position().x;
      }
    }
    const char* end = side == 0 ? "middle" : side < 0 ? "right_end" : "left_end";
    player.screenshot(fmt::format("school_signs_{}x{}_{}", frame.width, frame.height, end));
  }
}

// A bar that rises over a sign beside the guide's task, at the top left, is not left under the task's words.
TEST_P(LobbyOnAScreen, NoNameBarLiesUnderTheGuidesTaskWhereverTheSchoolIsScrolled) {
  const engine::Size frame(GetParam().first, GetParam().second);
  // The guide's progress is set so that a task is on show; the assertion on its node guards
  // against a run that has nothing to cover.
  Player player{withAllStaff().with([](server::User& user) { user.profile.lastGuide = 5; }), frame};
  player.run(1s);
  const engine::Node& task = player.get("node_guide_quest");
  ASSERT_TRUE(task.isVisibleInTree());
  const NameBarOverlay* bars = &nameBars(player);
  const Vec2 from{frame.width * 0.8f, frame.height * 0.6f};
  for (int drags = 0; drags < 6; ++drags) {
    // Six drags of a sixth move the school by one frame width in stages, and the bars are checked
    // at each stop, since a clash may occur at a single scroll position.
    player.drag(from, from - Vec2{frame.width / 6, 0});
    player.run(0.5s);
    for (const engine::Rect& bar : bars->drawnBoxes()) {
      const engine::Rect both = bar.intersection(task.worldBounds());
      EXPECT_FALSE(both.width > 1 && both.height > 1)
          << "a bar at " << bar.x << ", " << bar.y << " with the school scrolled " << player.get("school").position().x;
    }
    if (drags == 2) player.screenshot(fmt::format("school_name_bars_guide_{}x{}", frame.width, frame.height));
  }
}

// A bar rises over the signs as far at every size, so a wide window leaves none out that the design's size shows.
TEST_P(LobbyOnAScreen, ShowsTheNameBarsThatTheDesignsSizeShows) {
  const engine::Size frame(GetParam().first, GetParam().second);
  Player player{withAllStaff(), frame};
  player.run(1s);
  constexpr size_t kShownAt1280x720 = 6;
  EXPECT_EQ(nameBars(player).drawnBoxes().size(), kShownAt1280x720);
}

// A member of the staff who stands still beside a sign still shows a name: the bar goes under the sign when it
// cannot rise over it.
TEST_P(LobbyOnAScreen, EveryFigureInViewShowsItsName) {
  const engine::Size frame(GetParam().first, GetParam().second);
  Player player{withAllStaff(), frame};
  player.run(1s);
  const NameBarOverlay* bars = &nameBars(player);
  std::vector<const Character*> figures{school(player).player()};
  for (int npc = 0; npc < kSchoolNpcCount; ++npc) figures.push_back(school(player).staff(SchoolNpc{npc}));
  std::vector<float> inView;
  for (const Character* figure : figures) {
    // A null or hidden figure has no name to show and is left out of the count.
    if (!figure || !figure->isVisibleInTree()) continue;
    for (const auto& child : figure->children()) {
      const auto* bar = dynamic_cast<const GameLobbyNameBarUI*>(child.get());
      const float x = figure->toWorld({}).x;
      // Counts figures whose bar is meant to be seen: visible, with something in it, and the
      // figure's own origin within the frame's width. A bar dropped by the overlay for want of
      // room still counts here, which is how its loss is noticed.
      if (bar && bar->isVisible() && !bar->contentBox().empty() && x > 0 && x < frame.width) inView.push_back(x);
    }
  }
  ASSERT_GE(inView.size(), 4u);
  // The overlay's bars are counted by the same limits on x, so those drawn for figures outside the
  // frame do not make up for a missing one.
  const auto drawn = std::ranges::count_if(
      bars->drawnBoxes(), [&](const engine::Rect& box) { return box.center().x > 0 && box.center().x < frame.width; });
  EXPECT_EQ(drawn, std::ssize(inView)) << "figures at " << testing::PrintToString(inView);
  player.screenshot(fmt::format("school_every_name_{}x{}", frame.width, frame.height));
}

// The ring of the member of staff nearest either end of the school, tapped with the school scrolled to that end, shows
// every button and its words on the screen.
TEST_P(LobbyOnAScreen, TheRingOfTheStaffAtEitherEndStaysOnTheScreen) {
  const engine::Size frame(GetParam().first, GetParam().second);
  Player player{withAllStaff(), frame};
  const Vec2 from{frame.width * 0.5f, frame.height * 0.3f};
  const engine::Rect screen = engine::Rect::of({}, frame);
  for (const float side : {-1.f, 1.f}) {
    for (int drags = 0; drags < 8; ++drags) player.drag(from, from + Vec2{side * frame.width / 3, 0});
    player.run(1s);
    const Character* nearest = nullptr;
    for (int npc = 0; npc < kSchoolNpcCount; ++npc) {
      const Character* figure = school(player).staff(SchoolNpc{npc});
      // Hidden and missing figures get -1 and so fall under the same test as those off the screen.
      const float x = figure && figure->isVisibleInTree() ? figure->toWorld({}).x : -1;
      if (x < 0 || x > frame.width) continue;
      // At the right end the largest x wins, at the left end the smallest: of figures at 900 and
      // 1100, the one at 1100 is taken with the school's right end in view.
      if (!nearest || (side < 0 ? x > nearest->toWorld({}).x : x < nearest->toWorld({}).x)) nearest = figure;
    }
    ASSERT_TRUE(nearest);
    player.tap(nearest->touchWidget());
    player.run(0.5s);
    const CGameUI* ring = player.layer().FindPopupUI(PopupId::SchoolNpcButton);
    ASSERT_TRUE(ring && ring->isVisible());
    std::vector<const engine::Node*> parts;
    // Gathers buttons and texts, skipping a hidden node with all below it. It is a std::function
    // because a lambda that calls itself needs a name to capture.
    const std::function<void(const engine::Node&)> collect = [&](const engine::Node& node) {
      if (!node.isVisible()) return;
      if (dynamic_cast<const engine::Button*>(&node) || !node.displayedText().empty()) parts.push_back(&node);
      for (const auto& child : node.children()) collect(*child);
    };
    collect(*ring);
    ASSERT_GE(parts.size(), 6u) << "three buttons or more, each with its words";
    for (const engine::Node* part : parts) {
      // Uniting a part with the screen leaves the screen unchanged only if the part lies inside
      // it; a button reaching to 1300 on a 1280 frame would widen the result.
      EXPECT_EQ(part->worldBounds().united(screen), screen) << part->name() << " " << part->displayedText();
    }
    player.screenshot(fmt::format("school_ring_{}x{}_{}", frame.width, frame.height, side < 0 ? "right" : "left"));
    // A tap on the ground closes the ring, so the next end starts without it.
    player.tapAt(from);
    player.run(0.5s);
  }
}

// Visitors from the guild never bring the player a second time, and a level not yet known reads as none, not 0.
TEST_P(LobbyOnAScreen, NoPlateReadsLevelZeroAndThePlayerWalksOnce) {
  const engine::Size frame(GetParam().first, GetParam().second);
  Player player{Account::afterTutorial(), frame};
  Guild_Info& guild = NNetworkCommunity::getInstancePtr()->guildInfo();
  guild.nGuildUid = 1;
  // The first entry has the player's own id under an outdated name, so a second figure of the
  // player would give itself away by that name. The other has level 0, standing for one not yet
  // known.
  guild.listMember = {{userInfo().userId, 10101, GuildGrade::Master, 1, "Before the new name"},
                      {8, 10201, GuildGrade::HighMember, 0, "TomoHara"}};
  LayerEventMgr::DirectEvent(EventId::SchoolGuildMembersChanged);
  player.run(1s);
  EXPECT_FALSE(player.seesText("Before the new name"));
  ASSERT_TRUE(player.seesText("TomoHara"));
  // Climbs from the node through its parents to a name bar, and ends with null at the root if
  // there is none. This is needed because other parts of the screen may also have a node named
  // "num".
  const auto onAPlate = [](const engine::Node* node) {
    while (node && !dynamic_cast<const GameLobbyNameBarUI*>(node)) node = node->parent();
    return node != nullptr;
  };
  size_t plates = 0;
  for (const engine::Node* level : player.findAll("num")) {
    if (!onAPlate(level) || !level->isVisibleInTree()) continue;
    ++plates;
    EXPECT_NE(level->displayedText(), "0");
  }
  EXPECT_GE(plates, 2u) << "the player's and the staff's";
  player.screenshot(fmt::format("school_visitor_{}x{}", frame.width, frame.height));
}

INSTANTIATE_TEST_SUITE_P(Lobby, LobbyOnAScreen,
                         testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}, std::pair{1024, 768}));

}  // namespace
