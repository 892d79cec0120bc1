/*
 * Checks the lobby's HUD from the outside: the top bar's figures, the buttons that change the
 * view, badges, notices, the city map and the layout on windows of different shapes. A test sets
 * up an account, taps or runs a layer event, lets frames pass and then reads the widgets' texts,
 * boxes and visibility. Some tests change the server's data through player.edit, others the
 * client's state directly; a relogin brings the client back to what the server holds. Timing
 * matters throughout, since several checks must fall while an animation runs and others only after
 * it has ended.
 */
#include <gmock/gmock.h>

#include "common/game_share.h"
#include "common/util/numbers.h"
#include "data/records/grades.h"
#include "data/string_table.h"
#include "engine/render/draw_list.h"
#include "engine/render/surface_node.h"
#include "engine/scene/director.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "lobby/hud/game_hud_ui.h"
#include "lobby/hud/game_lobby_hud_bottom_right.h"
#include "lobby/model/alarm_mgr.h"
#include "net/connection/net_user_info.h"
#include "net/requests/account/network_common.h"
#include "net/requests/guild/network_community.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "registry/hud_mode.h"
#include "registry/shader_index.h"
#include "server/mail/mail.h"
#include "server/rules.h"
#include "support/campaigner.h"
#include "support/player.h"
#include "support/shown_widgets.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "ui/framework/lobby/lobby_screens.h"
#include "ui/framework/messages/game_msg_popup.h"
#include "world/map/tutorial/game_tuto_tile_map.h"

using namespace engine;
using enum eCashType;
using testing::Contains;
using testing::Not;

namespace {

// Run after a change of view, so that the transition is over before the new view is checked or
// tapped.
constexpr auto kViewChange = 2.5s;

bool hasBadge(const Player& player, const char* holder) {
  // The leading colons reach the global helper, which takes a node. Without them the name would
  // find this function again, which hides the other.
  return ::hasBadge(player.get(holder));
}

/// Claims the last guide once more, for its experience.
void gainExperience(Player& player) {
  int guide = 0;
  // The postfix decrement keeps the old number and stores one less: with 5 as the last guide, 4 is
  // stored and 5 is claimed again. The server's record has to step back first, because the guide
  // that can be claimed is the one after the last.
  player.edit([&](server::User& user) { guide = user.profile.lastGuide--; });
  NNetworkCommon::Guide_reward_Send(guide);
  player.settle();
}

TEST(Lobby, TheTopBarShowsThePlayerAndFollowsEveryCurrency) {
  // The amounts are chosen for the different ways of writing them: 900 stays as it is, 12345
  // becomes 12.3K, 2500000 becomes 2.5M, and zero is still written out.
  Player player{Account::afterTutorial()
                    .atLevel(12)
                    .withCash(Gem, 7)
                    .withCash(Gold, 12345)
                    .withCash(RedStone, 900)
                    .withCash(BlueStone, 2500000)
                    .withCash(YellowStone, 0)};
  EXPECT_EQ(player.text("text_player_name"), "Ann");
  EXPECT_EQ(player.text("num_level"), "Lv.12");
  EXPECT_EQ(player.text("bg_gem > num"), "7");
  EXPECT_EQ(player.text("bg_gold > num"), "12.3K");
  EXPECT_EQ(player.text("bg_redstone > num"), "900");
  EXPECT_EQ(player.text("bg_bluestone > num"), "2.5M");
  EXPECT_EQ(player.text("bg_yellowstone > num"), "0");

  const std::pair<eCashType, std::string> slots[] = {{Gem, "bg_gem"},
                                                     {Gold, "bg_gold"},
                                                     {RedStone, "bg_redstone"},
                                                     {BlueStone, "bg_bluestone"},
                                                     {YellowStone, "bg_yellowstone"}};
  for (const auto& [currency, slot] : slots) {
    // Sets the client's amount only, and does not itself make the bar change; the event on the
    // next line does that. The server keeps the old amount.
    ItemManager::getInstancePtr()->SetCash(currency, 42);
    LayerEventMgr::RunLayerEvent(EventId::CurrenciesChanged);
    // A few frames are enough for the pulse to begin but not to end, so the scale is caught above
    // 1.
    player.step(5);
    EXPECT_EQ(player.text(slot + " > num"), "42");
    for (const auto& other : slots) {
      // The other labels must stay at rest although the event names no currency: the bar has to
      // find out for itself which amount changed.
      EXPECT_EQ(player.get(other.second + " > num").scaleX() > 1, other.first == currency) << "only a change pulses";
    }
    // Lets this pulse fade, or it would still be seen when the next currency is checked.
    player.run(0.5s);
  }

  // Drops the made-up amounts of 42 and loads the server's again before the market is used.
  player.relogin();
  player.open(PopupId::Market);
  player.tap("slot_1 > button_change");
  player.settle();
  player.run(2s);
  EXPECT_EQ(player.text("text_popup_title_name"), "Market");
  player.screenshot("hud_over_market");
  player.tap("button_back");
  // The market's screens must leave the bar showing what the player now owns, whatever the visit
  // did to it.
  for (const auto& [currency, slot] : slots)
    EXPECT_EQ(player.text(slot + " > num"), numberSymbol(player.cash(currency)));
}

TEST(Lobby, EnergyRefillsOnTheTopBar) {
  Player player{Account::afterTutorial().withCash(Energy, 28)};
  // Taken from the game's constants, so the test follows a change of the refill time.
  const std::chrono::minutes interval{gameConstants().energyAddTime};
  EXPECT_EQ(player.text("bg_energy > num"), "28/30");
  const std::string before = player.text("bg_energy > time");
  player.run(2s);
  // Compares texts, not numbers. This works while both times are written with the same number of
  // digits, as "04:58" sorts before "05:00".
  EXPECT_LT(player.text("bg_energy > time"), before);

  // One interval gives one point, 28 to 29; the second fills the bar to 30, where the countdown
  // gives way to "Max".
  player.skip(interval);
  EXPECT_EQ(player.text("bg_energy > num"), "29/30");
  player.skip(interval);
  player.run(2s);
  EXPECT_EQ(player.text("bg_energy > num"), "30/30");
  EXPECT_EQ(player.text("bg_energy > time"), "Max");
}

TEST(Lobby, TheModeButtonsSwitchBetweenSchoolStagesAndCity) {
  Player player{Account::afterTutorial()};
  for (const LobbyView view : {LobbyView::StageSelect, LobbyView::World}) {
    // Gives these views a plain screen only where none is registered yet; try_emplace leaves an
    // existing entry alone.
    lobbyScreens().views.try_emplace(view, LobbyScreens::factory<CGameUI>());
  }
  const auto go = [&](const char* button) {
    // Empties the record of sent commands before the tap, so that what is read afterwards belongs
    // to this change of view alone.
    player.takeCommands();
    player.tap(button);
    player.run(kViewChange);
    player.settle();
    return BaseLayer::m_LayerState;
  };

  EXPECT_EQ(go("button_stage"), LobbyView::StageSelect);
  EXPECT_EQ(player.text("text_popup_title_name"), "Stages");
  EXPECT_FALSE(player.sees("button_mailbox") || player.sees("button_market") || player.sees("button_search"));
  player.screenshot("hud_stages");
  EXPECT_EQ(go("button_lobby"), LobbyView::School);
  // The stages are left without telling the server, while the way back from the city, further
  // down, does send the command.
  EXPECT_THAT(player.takeCommands(), Not(Contains("lobby_enter")));

  EXPECT_EQ(go("button_world"), LobbyView::World);
  EXPECT_TRUE(player.sees("bg_worldenergy") && player.sees("button_search") && player.sees("button_navi"));
  EXPECT_FALSE(player.sees("bg_energy"));
  EXPECT_EQ(go("button_lobby"), LobbyView::School);
  EXPECT_THAT(player.takeCommands(), Contains("lobby_enter"));

  go("button_world");
  // The back arrow is a second way out of the city and must restore the same HUD as the lobby
  // button.
  EXPECT_EQ(go("button_back"), LobbyView::School);
  EXPECT_TRUE(player.sees("text_player_name") && player.sees("bg_energy") && player.sees("button_market"));
}

/// Taps the quest list's button as soon as the screen takes touches, and sees the list open.
void openQuestsAtOnce(Player& player) {
  // Waits only for the lock on touches to lift, not for the animations to end: an early tap is the
  // point of the test.
  player.waitUntilUnlocked();
  player.tap("button_quest");
  // The short limit is the real check, as a list that opens late fails here.
  player.waitFor("button_achive", 0.5s);
  // Closes the list again and waits for it to go, so the helper can be called twice in a row and
  // leaves the HUD free for the next tap.
  player.back();
  player.waitUntilGone("button_achive");
}

TEST(Lobby, TheHudAnswersAsSoonAsTheSchoolIsBackFromAMap) {
  Player player{Account::afterTutorial()};
  const auto goBackFrom = [&](LobbyView map) {
    player.waitUntil([&] { return BaseLayer::m_LayerState == map; });
    // The view's state changes before the map has come to rest. While events are still held back,
    // the tap on the lobby button would come too early.
    player.waitUntil([] { return !LayerEventMgr::IsHoldingEvents(); }, Player::kPatience, "the map to come to rest");
    player.tap("button_lobby");
    // Returns as soon as the state says School, without settling, so that the quest button is
    // tried at the earliest moment.
    player.waitUntil([] { return BaseLayer::m_LayerState == LobbyView::School; });
    openQuestsAtOnce(player);
  };

  player.tap("button_world");
  goBackFrom(LobbyView::World);

  // From here on the same world button leads to the tutorial's map instead of the city, which
  // gives the second way back to test.
  LayerEventMgr::RunLayerEvent(EventId::TutorialWorldReady, 1);
  player.step(2);
  player.tap("button_world");
  goBackFrom(LobbyView::TutoWorld);
}

TEST(Lobby, TheHudAnswersAsSoonAsTheLobbyIsBackFromAStage) {
  Campaigner player;
  player.openStage(2);
  player.winAndLeave();
  // Leaving the stage does not yet lead to the school, so the HUD is tried twice: where the stage
  // returns to, and again after the tap on the lobby button.
  openQuestsAtOnce(player);
  player.tap("button_lobby");
  player.waitUntil([] { return BaseLayer::m_LayerState == LobbyView::School; });
  openQuestsAtOnce(player);
}

TEST(Lobby, BadgesShowWhatWaits) {
  Player player{Account::afterTutorial()};
  EXPECT_TRUE(hasBadge(player, "button_market > node_red_dot"));
  EXPECT_TRUE(hasBadge(player, "button_summon"));
  EXPECT_FALSE(hasBadge(player, "button_guild"));
  EXPECT_FALSE(hasBadge(player, "button_mailbox"));

  // The gift is put into the mailbox on the server's side. No relogin follows, so the badge has to
  // appear in the running lobby.
  player.edit([](server::User& user) { server::sendGift(user, {.kind = GiftKind::Event}); });
  player.settle();
  EXPECT_TRUE(hasBadge(player, "button_mailbox"));
}

TEST(Lobby, ALevelUpIsCelebratedAndRefillsTheEnergy) {
  // Starts nearly empty, so that a full bar at the end can only come from the refill.
  Player player{Account::afterTutorial().withCash(Energy, 3)};
  while (userInfo().level == 1) {
    const int before = userInfo().exp;
    gainExperience(player);
    // Stops the loop when a claim brings nothing, which would otherwise repeat for ever. The
    // second condition covers the claim that raises the level, after which the experience may read
    // lower than before.
    ASSERT_TRUE(userInfo().exp > before || userInfo().level > 1);
  }
  player.run(1.5s);
  EXPECT_EQ(player.layer().GetLastHistory(), PopupId::ActionAlarm);
  player.screenshot("hud_level_up");
  // Taps again and again, since the celebration may not take the first touches, until it is no
  // longer the topmost entry of the history.
  player.waitUntil([&] {
    player.tapAt({640, 200});
    return player.layer().GetLastHistory() != PopupId::ActionAlarm;
  });
  player.run(1s);
  EXPECT_EQ(player.text("num_level"), "Lv.2");
  // Both places take the same amount, so the energy has to equal its limit, as in "30/30".
  EXPECT_EQ(player.text("bg_energy > num"), fmt::format("{0}/{0}", player.cash(Energy)));
}

/// The boxes of the notices that slide in, such as "Task complete!", that show.
std::vector<Rect> toasts(const Player& player) {
  std::vector<Rect> boxes;
  for (const Node* box : player.findAll("bg_message_box")) {
    // A notice that waits its turn can be in the tree without showing; only those on the screen
    // count.
    if (box->isVisibleInTree()) boxes.push_back(box->worldBounds());
  }
  return boxes;
}

bool meets(const Rect& one, const Rect& other) {
  const Rect both = one.intersection(other);
  // An overlap of up to one unit either way is ignored, so boxes that merely touch or differ by
  // rounding do not meet: 50 by 0.5 is no meeting, 50 by 2 is.
  return both.width > 1 && both.height > 1;
}

class ToastOn : public testing::TestWithParam<Size> {};

// A guide's reward that raises the level shows its notice once the celebration closes: the notice lies neither on the
// star and its title nor on the lines under them, nor on the title of a message box.
TEST_P(ToastOn, KeepsOffTheLevelUpsStarAndOffPopupTitles) {
  Player player{Account::afterTutorial(), GetParam()};
  while (userInfo().level == 1) gainExperience(player);
  // Shown by hand as well, so that a notice is wanted while the celebration is up, whatever the
  // claims themselves announced.
  NAlarmMgr::getInstancePtr()->MsgShow(localText("STRING_GUIDE_COMPLETE"));
  player.run(0.5s);
  player.screenshot(fmt::format("hud_toast_level_up_{}x{}", GetParam().width, GetParam().height));
  const std::vector<Rect> shown = toasts(player);

  const Node& title = player.get("text_levelup");
  const Node& star = player.get("node_levelup_effect");
  ASSERT_TRUE(title.isVisibleInTree());
  std::vector<Rect> celebration{title.worldBounds()};
  for (int line = 1; line <= 3; ++line) {
    const Node& words = player.get(fmt::format("text_levelup_info_{}", line));
    // Lines that are hidden or empty take no room on the screen and would only give false
    // overlaps.
    if (words.isVisibleInTree() && !words.displayedText().empty()) celebration.push_back(words.worldBounds());
  }
  for (const Rect& toast : shown) {
    // World coordinates grow upwards, so a notice whose top edge is lower than the star's origin
    // lies under it.
    EXPECT_LT(toast.maxY(), star.toWorld({}).y) << "under the star";
    for (const Rect& part : celebration) EXPECT_FALSE(meets(toast, part)) << part.x << ", " << part.y;
  }

  player.waitUntil([&] {
    // The tap is given as a share of the window, so it falls at the same relative place on all
    // three sizes.
    player.tapAt({GetParam().width / 2, GetParam().height / 4});
    return player.layer().GetLastHistory() != PopupId::ActionAlarm;
  });
  player.run(0.5s);
  EXPECT_FALSE(toasts(player).empty()) << "the notice, once the celebration has closed";
  player.layer().SetSystemMsg(MessageId::System, localText("STRING_GUIDE_COMPLETE"));
  player.run(0.5s);
  const Node* caption = nullptr;
  // Several captions can exist at once, hidden ones among them; the one that shows proves that the
  // message box is open.
  for (const Node* each : player.findAll("caption")) {
    if (each->isVisibleInTree()) caption = each;
  }
  ASSERT_TRUE(caption) << "the message box's title";
  // A box that waits for an answer keeps its buttons: the notice waits for it to close, then slides in.
  NAlarmMgr::getInstancePtr()->MsgShow(localText("STRING_GUIDE_COMPLETE"));
  player.run(0.5s);
  player.screenshot(fmt::format("hud_toast_message_{}x{}", GetParam().width, GetParam().height));
  EXPECT_THAT(toasts(player), testing::IsEmpty()) << "a notice over the message box";
  // Closed from the code, not by a tap, and the result is asserted because the last check only
  // makes sense once the box is gone.
  ASSERT_TRUE(player.layer().CloseMsgPopup());
  player.run(0.5s);
  EXPECT_FALSE(toasts(player).empty()) << "the notice, once the message box has closed";
}

// Test names must differ within a suite. The width alone is enough, since the three windows have
// three widths.
INSTANTIATE_TEST_SUITE_P(Windows, ToastOn, testing::Values(Size{1280, 720}, Size{2340, 1080}, Size{1024, 768}),
                         [](const auto& info) { return fmt::format("Width{}", info.param.width); });
/// Whether the idle figure of a mode button is drawn grey, as a button that is not open yet.
bool looksLocked(Player& player, const char* anchor) {
  for (const engine::Node* child : player.get(anchor).children()) {
    if (const auto* figure = dynamic_cast<const ReSkeletonAnimation*>(child)) {
      const auto grey = NEffectMgr::getInstancePtr()->GetShaderState(ShaderIndex::DarkGray);
      // Compares the shaders themselves by address and not the states that hold them, because two
      // states can share one shader. A figure without a shader counts as open.
      return figure->shader() && grey && &figure->shader()->shader() == &grey->shader();
    }
  }
  // A button without a figure is an error of its own; returning false would pass it off as an open
  // button.
  throw std::runtime_error("no figure on the button");
}

class ArenaButtonAt : public testing::TestWithParam<engine::Size> {};

TEST_P(ArenaButtonAt, OpensInTheSchoolAsTheArenasLevelIsReached) {
  constexpr int kArenaLevel = GameLobbyHudBottomRight::kArenaLevel;
  // Puts the player one point of experience short of the arena's level, so a single claim is
  // enough to cross it. The needed amount is read from the level table for the level just below.
  Player player{Account::afterTutorial().atLevel(kArenaLevel - 1).with([](server::User& user) {
                  const auto* level = user.game.tables.probe<DataPlayerLevel>(user.profile.level);
                  ASSERT_TRUE(level);
                  user.profile.exp = level->playerExp - 1;
                }),
                GetParam()};
  EXPECT_TRUE(looksLocked(player, "node_arena_button"));
  gainExperience(player);
  // Confirms that the one claim really raised the level, and by exactly one; otherwise the
  // button's look would say nothing.
  ASSERT_EQ(userInfo().level, kArenaLevel);
  player.run(1.5s);
  // Checked before the celebration is tapped away, so the button must change with the level and
  // not wait for the lobby to be shown again.
  EXPECT_FALSE(looksLocked(player, "node_arena_button")) << "live at once, before the arena is first opened";
  player.waitUntil([&] {
    player.tapAt(engine::Director::instance().frameSize().center());
    return player.layer().GetLastHistory() != PopupId::ActionAlarm;
  });
  player.run(1s);
  player.screenshot(fmt::format("hud_arena_open_{}x{}", GetParam().width, GetParam().height));
}

INSTANTIATE_TEST_SUITE_P(Lobby, ArenaButtonAt, testing::Values(Size{1280, 720}, Size{2340, 1080}, Size{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

/// The boxes of the messages that pass by themselves, such as "Reward claimed!", while they can be seen.
std::vector<Rect> passingMessages(const Player& player) {
  std::vector<Rect> boxes;
  for (const Node* box : player.findAll("Sprite_2")) {
    // The sprite's name is too general to tell a message by, so the parents are climbed until a
    // message popup is found; a sprite with none above it is passed over.
    const Node* popup = box;
    while (popup && !dynamic_cast<const GameMsgPopup*>(popup)) popup = popup->parent();
    // A message that has faded out can still count as visible in the tree, so its opacity is
    // checked too.
    if (popup && box->isVisibleInTree() && box->displayedColor().a > 0) boxes.push_back(box->worldBounds());
  }
  return boxes;
}

class ClaimOn : public testing::TestWithParam<Size> {};

// A guide's reward that raises the level says "Reward claimed!" clear of the celebration's star, title and lines, and
// still says it.
TEST_P(ClaimOn, SaysRewardClaimedClearOfTheLevelUp) {
  Player player{Account::afterTutorial(), GetParam()};
  // Gives the boxes of the celebration as they stand in this frame, or none while its title does
  // not show. It is asked anew in every frame because the parts move and grow.
  const auto celebration = [&] {
    std::vector<Rect> parts;
    const Node* title = player.find("text_levelup");
    if (!title || !title->isVisibleInTree()) return parts;
    parts.push_back(title->worldBounds());
    const Node& star = player.get("node_levelup_effect");
    // The star's drawn area is found in its own coordinates and has to be carried into the world's
    // before it can be compared with a message's box.
    if (const Rect drawn = drawnBox(star); !drawn.empty()) parts.push_back(star.worldTransform().bounds(drawn));
    for (int line = 1; line <= 3; ++line) {
      const Node& words = player.get(fmt::format("text_levelup_info_{}", line));
      if (words.isVisibleInTree() && !words.displayedText().empty()) parts.push_back(words.worldBounds());
    }
    return parts;
  };
  bool celebrated = false;
  // Twenty claims at most, so that rewards too small for a level end in a failed check and not in
  // an endless loop.
  for (int claim = 0; claim < 20 && !celebrated; ++claim) {
    int guide = 0;
    // Does by hand what gainExperience does, but without its settle, which would let the frames
    // pass unseen.
    player.edit([&](server::User& user) { guide = user.profile.lastGuide--; });
    NNetworkCommon::Guide_reward_Send(guide);
    // Looks at single frames, since a message that slides or fades could lie over the star for
    // only a moment.
    for (int frame = 0; frame < 120; ++frame) {
      player.step();
      const std::vector<Rect> parts = celebration();
      // Stays true once set, so the outer loop ends after the claim that brought the celebration,
      // though its remaining frames are still watched.
      celebrated = celebrated || !parts.empty();
      for (const Rect& message : passingMessages(player)) {
        for (const Rect& part : parts) ASSERT_FALSE(meets(message, part)) << "frame " << frame << ", " << part.y;
      }
      if (frame == 60 && celebrated) {
        player.screenshot(fmt::format("hud_claim_level_up_{}x{}", GetParam().width, GetParam().height));
      }
    }
  }
  ASSERT_TRUE(celebrated) << "the claims reached a level";
  player.waitUntil([&] {
    player.tapAt({GetParam().width / 2, GetParam().height / 4});
    return player.layer().GetLastHistory() != PopupId::ActionAlarm;
  });
  bool said = false;
  // Stops at the first frame with a message, so that the picture after the loop shows it.
  for (int frame = 0; frame < 120 && !said; ++frame) {
    player.step();
    said = !passingMessages(player).empty();
  }
  EXPECT_TRUE(said) << "\"Reward claimed!\" once the celebration has closed";
  player.screenshot(fmt::format("hud_claim_said_{}x{}", GetParam().width, GetParam().height));
}

INSTANTIATE_TEST_SUITE_P(Windows, ClaimOn, testing::Values(Size{1280, 720}, Size{2340, 1080}, Size{1024, 768}),
                         [](const auto& info) { return fmt::format("Width{}", info.param.width); });

TEST(Lobby, TheBuffButtonShowsAndHidesItsList) {
  Player player{Account::afterTutorial()};
  player.tap("button_buff_list");
  player.run(0.5s);
  player.screenshot("hud_buffs");
  // The same reference is read after the second tap, so the list has to be hidden and not
  // destroyed when it closes.
  const Node& list = *player.layer().FindPopupUI(PopupId::BuffList);
  EXPECT_TRUE(list.isVisible());
  player.tapAt(player.get("button_buff_list").toWorld({20, 20}));
  player.run(0.5s);
  EXPECT_FALSE(list.isVisible());
}

TEST(Lobby, TheCityMapLeadsToTheTouchedPlaceOrFort) {
  Player player{Account::afterTutorial()};
  player.layer().ChangeLobbyLayerUI(LobbyView::World, true);
  player.run(kViewChange);
  std::vector<Vec2> visited;
  // Records the tiles that the map asks to visit. The handler writes to a local list, so it must
  // not run after this test has ended.
  LayerEventMgr::AddLayerEventFun(nullptr, EventId::WorldGoToTile,
                                  eventHandler([&](Vec2 tile) { visited.push_back(tile); }));
  const auto openMap = [&] {
    player.settle();
    player.tap("button_worldmap");
    player.settle();
  };

  openMap();
  player.tap("button_graph");
  // The same point is touched on the chart and then on the map, so the difference in outcome comes
  // from the page alone.
  player.tapAt({101, 270});
  EXPECT_EQ(player.layer().GetLastHistory(), PopupId::HudMap) << "the chart leads nowhere";
  player.tap("button_worldmap");
  player.tapAt({101, 270});
  openMap();
  player.tap("button_center_school");
  player.settle();
  // The touch becomes column 101 / 1280 * 512 = 40. It lies 90 pixels under the middle of a 720
  // high window, and at about 1.42 rows a pixel that is 128 rows below 512, so row 640. The school
  // is the middle of the map, 256 and 512.
  EXPECT_THAT(visited, testing::ElementsAre(Vec2{40, 640}, Vec2{256, 512}));
  EXPECT_FALSE(player.sees("button_graph"));
}

// On a wide window the city map once stood between bands of chalkboard, narrower than the screen.
TEST(Lobby, AWideWindowsCityMapReachesFromSideToSide) {
  constexpr Size kWide{2340, 1080};
  Player player{Account::afterTutorial(), kWide};
  player.layer().ChangeLobbyLayerUI(LobbyView::World, true);
  player.run(kViewChange);
  std::vector<Vec2> visited;
  LayerEventMgr::AddLayerEventFun(nullptr, EventId::WorldGoToTile,
                                  eventHandler([&](Vec2 tile) { visited.push_back(tile); }));
  // Both sides at mid height, then halfway up to the bar, where the rows show the map's larger scale too.
  for (const Vec2 share : {Vec2{0.1f, 0.5f}, Vec2{0.9f, 0.5f}, Vec2{0.5f, 0.75f}}) {
    // A touch on the map closes it and leads away, so it is opened again for each of the three
    // points.
    player.settle();
    player.tap("button_worldmap");
    player.settle();
    player.tapAt({share.x * kWide.width, share.y * kWide.height});
    player.settle();
  }
  // Each touch must have led somewhere, or the places checked below would be missing or belong to
  // other touches.
  ASSERT_EQ(visited.size(), 3u);
  constexpr int kColumns = 512, kRows = 1024;
  // A tenth of 512 columns is 51.2. If bands stood at the sides, the same touch would give a
  // smaller column or none. Three tiles of tolerance cover rounding.
  EXPECT_NEAR(visited[0].x, 0.1 * kColumns, 3);
  EXPECT_NEAR(visited[1].x, 0.9 * kColumns, 3);
  EXPECT_NEAR(visited[0].y, kRows / 2.0, 3);
  // The map is as wide as the window, and a row is 0.703125 / 2.5 of a column; rows count down from the top.
  const double rowsPerPixel = double{kColumns} / kWide.width * 2.5 / 0.703125;
  EXPECT_NEAR(visited[2].x, kColumns / 2.0, 3);
  // A quarter of the height is 270 pixels, at about 0.778 rows each 210 rows, so the touch is
  // expected near row 512 - 210 = 302.
  EXPECT_NEAR(visited[2].y, kRows / 2.0 - 0.25 * kWide.height * rowsPerPixel, 3);
}

TEST(Lobby, TheCityMapMarksThePlayerAndTheGuild) {
  constexpr GuildId kOpenGuild = 2;
  Player player{Account::afterTutorial().atLevel(20)};
  const auto markers = [&] {
    // The list is held by reference, so markers that are added while the map settles are counted
    // too.
    const auto& children = player.open(PopupId::HudMap).findByName("node_img")->children();
    player.settle();
    // The markers are told from the map's other children by their z-order of -1; giving them
    // another one would leave this count at zero.
    return std::ranges::count(children, -1, [](Node* child) { return child->zOrder(); });
  };
  EXPECT_EQ(markers(), 1);
  player.back();

  NNetworkCommunity& community = *NNetworkCommunity::getInstancePtr();
  community.Guild_Join_Send(kOpenGuild);
  player.settle();
  // Logs in again so that the client has the guild's list of members before the map is opened.
  player.relogin();
  // With a single member the count would be the same as without a guild, and the next check could
  // not tell the two apart.
  ASSERT_GT(community.guildInfo().listMember.size(), 1u);
  EXPECT_EQ(markers(), std::ssize(community.guildInfo().listMember));
  player.screenshot("hud_city_map_guild");
}

class LobbyHudAt : public testing::TestWithParam<Size> {};

/// Every button lies on the screen, and apart from all the others.
void expectButtonsApart(const Player& player, Size frame) {
  std::vector<std::pair<std::string, Rect>> boxes;
  // A std::function, because the lambda calls itself for the children.
  const std::function<void(Node&)> collect = [&](Node& node) {
    // A hidden node hides everything beneath it, so the whole branch is left out and not only the
    // node.
    if (!node.isVisible()) return;
    if (dynamic_cast<Button*>(&node)) {
      const Vec2 low = node.toWorld({});
      const Vec2 span = node.toWorld({node.contentSize().width, node.contentSize().height}) - low;
      // The box is drawn in by one pixel on each side, so neighbours that share an edge are not
      // taken for overlapping: a button from 10 to 110 counts as 11 to 109.
      boxes.emplace_back(node.name(), Rect{low.x + 1, low.y + 1, span.x - 2, span.y - 2});
    }
    for (Node* child : node.children()) collect(*child);
  };
  collect(*player.layer().GetLobbyHudUI());

  for (auto first = boxes.begin(); first != boxes.end(); ++first) {
    const auto& [name, box] = *first;
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.maxX() <= frame.width && box.maxY() <= frame.height) << name;
    // Starts after the current button, so each pair is compared once and no button with itself.
    for (auto other = first + 1; other != boxes.end(); ++other) {
      EXPECT_FALSE(box.intersects(other->second)) << name << " and " << other->first;
    }
  }
}

TEST_P(LobbyHudAt, NoPieceLiesOverAnother) {
  const Size frame = GetParam();
  Player player{Account::afterTutorial(), frame};
  auto& hud = dynamic_cast<GameHudUI&>(*player.layer().GetLobbyHudUI());
  const auto look = [&](std::string_view view) {
    // The picture comes before the seldom seen pieces are forced on, so it shows the HUD as it
    // was.
    player.screenshot(fmt::format("hud_{}_{}", view, frame.width));
    // These are not shown for this account at the moment, so they are switched on by hand to make
    // sure that there is room for them as well.
    for (const char* rare : {"node_guild_help", "button_occupation", "button_level_package"})
      hud.setNodeVisible(rare, true);
    expectButtonsApart(player, frame);
  };
  const auto goTo = [&](LobbyView view) {
    player.layer().ChangeLobbyLayerUI(view, true);
    player.run(kViewChange);
    player.settle();
  };
  look("school");
  // A ceiling on the cost of drawing the school; pieces that break up the batches would push the
  // count over it.
  EXPECT_LE(player.drawList().drawCallCount(), 60u);
  player.tap("button_event");
  player.screenshot(fmt::format("hud_events_{}", frame.width));
  hud.setHudMode(eHudMode::Arena);
  look("arena");

  goTo(LobbyView::StageSelect);
  look("stages");
  // Set before the view changes, so that the tutorial's map opens at this lesson.
  GameTutoTileMap::m_cnTutoState = GameTutoTileMap::Lesson::Monsters;
  goTo(LobbyView::TutoWorld);
  look("tutorial");

  goTo(LobbyView::World);
  // Shows the compass with a long distance, so its place in the city's HUD is taken when the
  // buttons are compared.
  hud.WorldCompassUpdate(true, 1234.6f, 60);
  look("city");
  player.tap("button_worldmap");
  player.settle();
  player.run(1s);
  player.screenshot(fmt::format("hud_city_map_{}", frame.width));
  player.tap("button_graph");
  player.screenshot(fmt::format("hud_city_chart_{}", frame.width));
  player.tap("button_back");
  // The chart's button must go with the map while the back arrow stays, now as part of the HUD.
  EXPECT_TRUE(player.sees("button_back") && !player.sees("button_graph")) << "the top bar is back in the HUD";
}

enum class Side { Left, Right };

/// How far a node's box lies from that side of the window, in the HUD's own units: the HUD is drawn at the screens'
/// scale times the design's, as the corner bars are.
float gapToThe(Side side, const Node& node, Size frame) {
  const Vec2 low = node.toWorld({});
  const Vec2 high = node.toWorld({node.contentSize().width, node.contentSize().height});
  const CGameShare& screen = *CGameShare::getInstancePtr();
  // A mirrored node has its corners swapped, so the smaller or larger of the two is taken,
  // whichever lies nearer that side.
  const float gap = side == Side::Left ? std::min(low.x, high.x) : frame.width - std::max(low.x, high.x);
  // Dividing by both scales makes the gap comparable between windows: 15 pixels at a total scale
  // of 1.5 are 10 units.
  return gap / (screen.GetWidthScale() * screen.GetLayerUIScale());
}

TEST_P(LobbyHudAt, TheTopBarAndTheMinimapReachTheSidesOfTheWindow) {
  const Size frame = GetParam();
  Player player{Account::afterTutorial(), frame};
  // As far from the sides as at 1280x720, however wide the window.
  EXPECT_NEAR(gapToThe(Side::Right, player.get("bg_energy"), frame), 10, 1) << "the currencies";
  // The player's button starts at the very edge, while the currencies keep 10 units and the
  // minimap 12. A HUD merely centred on a wide window would leave far larger gaps.
  EXPECT_NEAR(gapToThe(Side::Left, player.get("button_player_info"), frame), 0, 1) << "the player";
  player.screenshot(fmt::format("hud_reach_school_{}x{}", frame.width, frame.height));

  player.layer().ChangeLobbyLayerUI(LobbyView::World, true);
  player.run(kViewChange);
  player.settle();
  EXPECT_NEAR(gapToThe(Side::Right, player.get("button_worldmap"), frame), 12, 1) << "the minimap";
  EXPECT_NEAR(gapToThe(Side::Right, player.get("bg_worldenergy"), frame), 10, 1) << "the city's currency";
  player.screenshot(fmt::format("hud_reach_city_{}x{}", frame.width, frame.height));
}

// The two shapes beside 1280x720 pull the layout opposite ways: 2340x1080 is wider, about 2.17 to
// 1, and 1024x768 narrower, about 1.33 to 1.
INSTANTIATE_TEST_SUITE_P(Lobby, LobbyHudAt, testing::Values(Size{1280, 720}, Size{2340, 1080}, Size{1024, 768}),
                         [](const auto& info) { return fmt::format("Width{}", info.param.width); });

}  // namespace
