/*
 * Drives the lobby's HUD with taps on named nodes, with events and with direct calls, then reads
 * back its texts, visible nodes, badges and the history of opened popups. The fixture strips the
 * screen registry down to the city map, so a test has to add the views and popups it wants to
 * reach before it taps. What the HUD displays comes from shared singletons such as the user info,
 * the item manager and the shop manager; tests change these first and then raise the event that
 * makes the HUD look again.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/normal_data_mgr.h"
#include "data/records/grades.h"
#include "engine/widgets/loading_bar.h"
#include "events/layer_event_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "lobby/hud/game_hud_ui.h"
#include "lobby/model/hud_guide.h"
#include "lobby/screens.h"
#include "mail/model/game_post_manager.h"
#include "net/connection/net_user_info.h"
#include "net/requests/guild/network_community.h"
#include "net/requests/request.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/shop/shop_manager.h"
#include "registry/shop_page.h"
#include "shop/store/game_shop_child_ui.h"
#include "shop/store/game_shop_popup_ui.h"
#include "support/json.h"
#include "support/lobby_driver.h"
#include "support/spy_layer.h"
#include "support/stand_in_screens.h"
#include "world/map/screen/game_world_map.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A guide that has reached no feature and lets each step pass. It offers a step until
// RunGuideProcess has been called once, so a test can tell one run from repeated runs by stepsRun.
struct FakeGuide : SpyGuide, HudGuide {
  [[nodiscard]] bool hasReached(Feature /*feature*/) const override { return reached; }
  [[nodiscard]] bool IsStageClearGuide(StageId /*stage*/) const override { return false; }
  bool isCheckGuideProcessPass(int /*tag*/, std::string_view /*action*/) override { return true; }
  [[nodiscard]] bool hasStepToRun() const override { return stepsRun == 0; }
  bool RunGuideProcess(GameMode* /*mode*/) override { return ++stepsRun > 0; }

  bool reached = false;
  int stepsRun = 0;
};

/// The real HUD among stand-ins.
class Hud : public testing::Test {
 protected:
  // The step after the event gives its handlers a frame to run, so a test can check the HUD on the
  // very next line.
  template <class... Values>
  void raise(EventId event, const Values&... values) {
    LayerEventMgr::RunLayerEvent(event, values...);
    ui.step();
  }
  void goTo(LobbyView view) {
    ui.lobby().CreateLobbyLayerUI(view, false);
    ui.lobby().setHudUI();
    ui.step();
  }
  static void addPopups(std::initializer_list<PopupId> popups) {
    for (const PopupId popup : popups) lobbyScreens().addPopup<StandInPopup>(popup);
  }
  // A badge is recognised by its type, among direct children alone. The path must therefore name
  // the node that holds the animation itself, not an ancestor of it.
  [[nodiscard]] bool hasBadge(const char* holder) const {
    return std::ranges::any_of(ui.get(holder).children(),
                               [](Node* child) { return dynamic_cast<ReSkeletonAnimation*>(child) != nullptr; });
  }
  [[nodiscard]] GameHudUI& hud() const { return dynamic_cast<GameHudUI&>(*ui.lobby().GetLobbyHudUI()); }
  [[nodiscard]] const std::vector<PopupId>& history() const { return ui.lobby().history(); }

  LobbyDriver ui{{1280, 720}, [] {
                   // Registration has to come before the removal: the other way round there would
                   // be nothing to erase and the real screens would remain. HudMap is spared, so
                   // the city map can be opened in its real form.
                   registerLobbyScreens(lobbyScreens());
                   lobbyScreens().views.clear();
                   std::erase_if(lobbyScreens().popups, [](auto& entry) { return entry.first != PopupId::HudMap; });
                 }};
};

TEST_F(Hud, AButtonWithoutAScreenDoesNothingAndLocksNothing) {
  // Level 10 is enough for the arena, so an empty history after its button comes from the absent
  // screen and not from the level lock.
  userInfo().level = 10;
  for (const char* button : {"button_stage", "button_world", "button_arena", "button_guild", "button_management",
                             "button_quest", "button_buff_list", "button_move_status", "button_gift_box", "button_gem",
                             "button_gold", "bg_chat", "button_player_info", "button_mailbox", "button_inventory",
                             "button_summon", "button_shop", "button_first_purchase", "button_stage"}) {
    ui.tap(button);
    // The wait leaves time for a delayed change of view or popup, which a check right after the
    // tap would miss.
    ui.run(0.6s);
    EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::School) << button;
    EXPECT_THAT(history(), IsEmpty()) << button;
  }
  ui.tap("button_event");
  // The nodes are gathered once and tapped over several unfoldings, so the loop relies on the HUD
  // keeping them when the list folds.
  const std::vector<Node*> shortcuts = ui.findAll("button_icon");
  EXPECT_EQ(shortcuts.size(), 8u);
  for (Node* shortcut : shortcuts) {
    ui.tap(shortcut);
    ui.run(0.6s);
    EXPECT_THAT(history(), IsEmpty());
    // Touching a shortcut folds the list, so it is unfolded again for the next one.
    ui.tap("button_event");
  }
}

TEST_F(Hud, TheTopBarTakesTheTitleAndEnergyOfWhatIsOpenExceptForSmallPopups) {
  addPopups({PopupId::ArenaDeck, PopupId::ItemUse});
  ui.open(PopupId::ArenaDeck);
  ui.open(PopupId::ItemUse);
  // ItemUse is on top, yet the title and the ticket count are still those of ArenaDeck beneath it:
  // the small popup takes over neither.
  EXPECT_EQ(ui.text("text_popup_title_name"), "Arena Team");
  EXPECT_EQ(ui.text("bg_ticket_arena > num"), "0/10");
  EXPECT_FALSE(ui.sees("bg_energy") || ui.sees("text_player_name"));

  ui.lobby().ALLHideUI();
  EXPECT_TRUE(ui.sees("bg_energy") && ui.sees("text_player_name"));
  hud().setHudMode(eHudMode::Hidden);
  EXPECT_FALSE(ui.sees("bg_energy") || ui.sees("button_quest"));
}

TEST_F(Hud, CurrenciesLeadToTheShopOrToTheirConsumables) {
  std::pair<ConsumeType, int64_t> asked;
  LayerEventMgr::AddLayerEventFun(nullptr, EventId::ShowUseConsumePopup,
                                  eventHandler([&](ConsumeType type, int64_t held) {
                                    asked = {type, held};
                                  }));
  // Five billion does not fit in 32 bits, so a narrowing anywhere between the item manager and the
  // event would change the amount that arrives.
  ItemManager::getInstancePtr()->SetCash(eCashType::BlueStone, 5'000'000'000);
  ui.tap("button_bluestone");
  ui.step();
  EXPECT_EQ(asked, std::pair(ConsumeType::BlueStone, int64_t{5'000'000'000}));

  lobbyScreens().addPopup<GameShopPopupUI>(PopupId::Shop);
  ui.tap("button_gem");
  EXPECT_THAT(history(), ElementsAre(PopupId::Shop));
  const auto* shop = ui.lobby().findPopup<GameShopPopupUI>(PopupId::Shop);
  ASSERT_NE(shop, nullptr);
  // Going through all pages proves both halves: the gems' page is visible and every other page is
  // hidden.
  for (int page = 0; page < std::ssize(shop->pages()); ++page) {
    EXPECT_EQ(shop->pages()[page]->isVisible(), page == toInt(ShopPage::Gem)) << "the gems' page, not " << page;
  }
}

TEST_F(Hud, ExperienceWrapsTheGaugeAtANewLevel) {
  const int needed = gameTables().GetNormalData<DataPlayerLevel>(2)->playerExp;
  // Half of what level 2 needs should leave the gauge near 50 once it has moved. The tolerance of
  // 3 also covers the half point that integer division drops when the need is odd.
  raise(EventId::PlayerExpGained, needed / 2, 0, 2);
  ui.run(1s);
  EXPECT_EQ(ui.text("num_level"), "Lv.2");
  EXPECT_NEAR(ui.get<LoadingBar>("loading_bar_exp").percent(), 50, 3);

  // A level as absurd as 9999 must not reach the user info, which has to remain at 2.
  raise(EventId::PlayerExpGained, 1, 0, 9999);
  EXPECT_EQ(userInfo().level, 2);
}

TEST_F(Hud, ANewLevelFillsTheEnergyOnceAndTheTopBarReadsTheNewMaximum) {
  const auto* row = gameTables().probe<DataPlayerLevel>(3);
  ASSERT_NE(row, nullptr);
  auto& items = *ItemManager::getInstancePtr();
  // Energy starts at 1 so that a refill is visible. The bar must then read the maximum of level 3
  // on both sides of the slash.
  items.SetCash(eCashType::Energy, 1);
  raisePlayerExp(json("[5, 3, 0]"), 0);
  ui.run(1s);
  EXPECT_EQ(ui.text("bg_energy > num"), fmt::format("{0}/{0}", row->maxEnergy));

  // Energy is lowered again before a second gain that names level 3 once more. Were the refill
  // tied to experience instead of to a change of level, the 1 would not survive.
  items.SetCash(eCashType::Energy, 1);
  raisePlayerExp(json("[9, 3, 0]"), 0);
  EXPECT_EQ(items.GetCash(eCashType::Energy), 1) << "more experience at the same level fills nothing";
}

TEST_F(Hud, TheChatLineFollowsTheChat) {
  // The message is stored before the event is raised, so the HUD finds it when it looks up the
  // latest line.
  GamePostManager::getInstancePtr()->InsertSystemMsg("The bell rings", ChatChannel::All);
  raise(EventId::HudChatChanged);
  EXPECT_THAT(ui.text("bg_chat"), testing::HasSubstr("The bell rings"));
}

TEST_F(Hud, ThePopupRingWrapsBothWays) {
  addPopups({PopupId::Guild, PopupId::Management, PopupId::SchoolStation});
  // The ring runs Guild, Management, SchoolStation. From nothing open, 1 leads to Management; 0
  // goes back to Guild and, past the start, to SchoolStation; 7 is no direction and changes
  // nothing; 1 then wraps forward to Guild.
  const std::pair<int, PopupId> steps[] = {{1, PopupId::Management},
                                           {0, PopupId::Guild},
                                           {0, PopupId::SchoolStation},
                                           {7, PopupId::SchoolStation},
                                           {1, PopupId::Guild}};
  for (const auto& [direction, popup] : steps) {
    raise(EventId::StepPopupRing, direction);
    // A single entry in the history shows that a step replaces the open popup instead of stacking
    // another on it.
    EXPECT_THAT(history(), ElementsAre(popup));
  }
}

TEST_F(Hud, TheBackdropSuitsThePopupAndFadesWithTheLast) {
  // Half a second lets the fade end before the pixel is read. The last comparison asks for
  // equality, so a fade still under way would fail it.
  const auto middle = [&] {
    ui.run(0.5s);
    return ui.capture().at(640, 480);
  };
  addPopups({PopupId::Guild, PopupId::GuildSupport});
  // The colour without a popup must be taken before the first one opens, as it is the reference
  // for the fade at the end.
  const auto bare = middle();
  ui.open(PopupId::Guild);
  const auto clubRoom = middle();
  ui.screenshot("hud_club_room");
  ui.open(PopupId::GuildSupport);
  EXPECT_NE(clubRoom, bare);
  EXPECT_NE(middle(), clubRoom);
  ui.lobby().ALLHideUI();
  EXPECT_EQ(middle(), bare);
}

TEST_F(Hud, TheGuideOpensTheButtonsOneByOne) {
  FakeGuide guide;
  addPopups({PopupId::Summons});
  // Both views are registered so that the lobby could go there. Without them, staying in the
  // school would say nothing about the guide's locks.
  for (const LobbyView view : {LobbyView::StageSelect, LobbyView::TutoWorld}) lobbyScreens().addView<CGameUI>(view);
  // Neither 0 nor 5 opens the tutorial world, as the locked message below confirms; 2, raised
  // further down, does.
  raise(EventId::TutorialWorldReady, 0);
  raise(EventId::TutorialWorldReady, 5);
  goTo(LobbyView::School);

  for (const auto& [button, message] :
       {std::pair{"button_summon", MessageId::SummonsLocked}, std::pair{"button_world", MessageId::WorldLocked}}) {
    ui.tap(button);
    EXPECT_TRUE(ui.lobby().IsOpenMsgPopup(message)) << button;
  }
  ui.tap("button_stage");
  ui.run(5s);
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::School);

  raise(EventId::SummonsUnlocked);
  ui.tap("button_summon");
  EXPECT_THAT(history(), ElementsAre(PopupId::Summons));
  ui.run(0.5s);
  ui.lobby().ALLHideUI();

  raise(EventId::TutorialWorldReady, 2);
  ui.tap("button_world");
  ui.run(3s);
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::TutoWorld);
  // The city map is the one popup the fixture keeps registered, so the empty history means that
  // the button itself refused.
  ui.tap("button_worldmap");
  EXPECT_THAT(history(), IsEmpty()) << "the tutorial has no city map";
}

TEST_F(Hud, TheGuidesStepsRunThroughTheTopBar) {
  FakeGuide guide;
  const Node* city = ui.find("button_world");
  // The focus event makes the guide wait for a click on button_world, and advancing the step must
  // leave no effect on screen. The second focus names an action, which FakeGuide passes at once,
  // so no effect appears at all.
  raise(EventId::GuideBlindFocus, 1, "");
  EXPECT_EQ(guide.awaitedClick, city);
  raise(EventId::GuideStepAdvanced);
  EXPECT_FALSE(ui.lobby().guideEffect());
  raise(EventId::GuideBlindFocus, 1, R"(["UI_WORLD_MAP"])");
  EXPECT_FALSE(ui.lobby().guideEffect()) << "the guide let the step pass";

  raise(EventId::GuideGoToLobby);
  raise(EventId::GuideRunNextStep);
  // Between them the two events end one step and run one. After that run FakeGuide has no further
  // step to offer.
  EXPECT_EQ(guide.stepsEnded, 1);
  EXPECT_EQ(guide.stepsRun, 1);

  // Malformed text has to be dropped without harm to later events: the valid action after it still
  // leads to the world.
  raise(EventId::GuideRunAction, "[not json");
  raise(EventId::GuideRunAction, R"(["UI_WORLD_MAP", 3, 4])");
  ui.run(1s);
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::World);
}

TEST_F(Hud, TheArenaOpensAtLevelTenAndStaysOpen) {
  // The popup is available from the start, so at level 9 the level alone keeps it shut. 9 and 10
  // are the two sides of the limit.
  addPopups({PopupId::ArenaRank});
  userInfo().level = 9;
  ui.tap("button_arena");
  ui.run(1s);
  EXPECT_THAT(history(), IsEmpty());
  EXPECT_TRUE(ui.lobby().IsOpenMsgPopup(MessageId::ArenaLocked)) << "it says the level it opens at, and stays";
  EXPECT_TRUE(ui.lobby().CloseMsgPopup());
  ui.run(0.5s);

  userInfo().level = 10;
  ui.tap("button_arena");
  ui.run(1s);
  EXPECT_THAT(history(), ElementsAre(PopupId::ArenaRank));
}

TEST_F(Hud, TheGiftBoxCountsDownAndGoesAfterTheLast) {
  auto& jobs = *GlobalGameEventMgr::getInstancePtr();
  // The 90 is in seconds and reads as 01:30, or 01:29 if a second has already passed. The 19
  // returns below as 19/20.
  jobs.CreateGiftBoxEvent(json("[19, 0, 90, []]"));
  raise(EventId::GiftBoxButtonChanged);
  ui.step();
  EXPECT_THAT(ui.text("num_gift_box"), testing::MatchesRegex(R"(\(01:(29|30)\))"));
  EXPECT_FALSE(hasBadge("node_gift_alram"));

  // Marking the first gift as sent turns the countdown into the count and brings the badge. At 20
  // of 20 the button goes.
  jobs.giftBox.first()->openSent = true;
  raise(EventId::GiftBoxButtonChanged);
  EXPECT_EQ(ui.text("num_gift_box"), "19/20");
  EXPECT_TRUE(hasBadge("node_gift_alram"));

  jobs.ResetGiftBoxEvent(20);
  raise(EventId::GiftBoxButtonChanged);
  EXPECT_FALSE(ui.sees("button_gift_box"));
}

TEST_F(Hud, ALevelsOfferHasAButtonWhileItRuns) {
  addPopups({PopupId::LevelGoods});
  ShopManager& shop = *ShopManager::getInstancePtr();
  // Init comes first so that no offer is left from before; the button has to be absent until the
  // time data arrives.
  shop.Init();
  userInfo().level = userInfo().acknowledgedLevel = 5;
  raise(EventId::CheckLevelGoodsButton);
  EXPECT_FALSE(ui.sees("button_level_package"));

  // 7230 seconds are two hours and thirty seconds. The check stops after the minutes, and the
  // spare half minute keeps a slow run from slipping to 01:59.
  shop.UpdateTimeData(json("[2002, 86400, 7230]"));
  raise(EventId::CheckLevelGoodsButton);
  EXPECT_THAT(ui.text("time_remain"), testing::StartsWith("02:00:"));
  ui.tap("button_level_package");
  EXPECT_THAT(history(), ElementsAre(PopupId::LevelGoods));
}

TEST_F(Hud, OnlyTheGuildsMasterGetsABadgeForApplicants) {
  Guild_Info& guild = NNetworkCommunity::getInstancePtr()->guildInfo();
  guild.nGuildUid = userInfo().guildId = 1;
  // The applicant stays the same for both checks, so the player's grade alone makes the difference
  // to the badge.
  guild.listRequest.emplace_back();
  Guild_Member* member = guild.AddGuildMember(userInfo().userId, "Ann", 1);
  raise(EventId::CheckBadges);
  EXPECT_FALSE(hasBadge("button_guild"));
  member->nGrade = GuildGrade::Master;
  raise(EventId::CheckBadges);
  EXPECT_TRUE(hasBadge("button_guild"));
}

TEST_F(Hud, TheEventsUnfoldAndFoldAtAnyOtherTouch) {
  addPopups({PopupId::AttendEvent});
  ShopManager::getInstancePtr()->AttendListData(json("[0, [[0, 1, 0]]]"));
  raise(EventId::CheckBadges);
  // While the list is folded, the event button carries the badge on behalf of its shortcuts.
  // Unfolded, the mark sits at the one concerned: node_1 has it and node_5 does not.
  EXPECT_TRUE(hasBadge("node_event > node_red_dot"));

  ui.tap("button_event");
  EXPECT_TRUE(hasBadge("node_1 > node_reddot"));
  EXPECT_FALSE(hasBadge("node_5 > node_reddot"));
  ui.tap("button_event");
  EXPECT_FALSE(ui.sees("button_icon"));

  ui.tap("button_event");
  ui.tap("node_1 > button_icon");
  EXPECT_THAT(history(), ElementsAre(PopupId::AttendEvent));
  ui.step();
  EXPECT_FALSE(ui.sees("button_icon"));
}

TEST_F(Hud, TheCityMapMarksTheSchoolOnTheOwnServerAndBeforeAnyIsChosen) {
  userInfo().serverId = 3;
  const struct {
    int viewed;
    long icons;
  } cases[] = {{GameWorldMap::kNoServer, 1}, {3, 1}, {4, 0}};
  for (const auto& [viewed, icons] : cases) {
    // The viewed server is set before the map opens, and the map is closed after each case, so
    // every case gets a map opened with its own value.
    GameWorldMap::m_cnSelectServer = viewed;
    const auto& marks = ui.open(PopupId::HudMap).findByName("node_img")->children();
    // The school's icon is told from the other marks by its z-order of -1.
    EXPECT_EQ(std::ranges::count(marks, -1, &Node::zOrder), icons) << "viewing server " << viewed;
    ui.lobby().ALLHideUI();
    ui.step();
  }
}

TEST_F(Hud, TheMinimapAndTheCompassFollowTheCamera) {
  goTo(LobbyView::World);
  // The coordinates are cut, not rounded: 12.9 reads 12. The distance below is rounded instead, so
  // 1234.6 reads 1235m.
  hud().WorldLocationUpdate({12.9f, 40.2f}, {131200, 65600});
  hud().WorldCompassUpdate(true, 1234.6f, 90);
  EXPECT_EQ(ui.text("text_point_x") + "," + ui.text("text_point_y"), "12,40");
  EXPECT_EQ(ui.text("num_my_pos"), "1235m");
  const Node& minimap = ui.get("button_worldmap > img");
  // That world position must put the marker 12 short of the minimap's width and 8 short of its
  // height.
  const Vec2 corner{minimap.contentSize().width - 12, minimap.contentSize().height - 8};
  EXPECT_LT(minimap.children().front()->position().distance(corner), 0.01f);

  hud().WorldCompassUpdate(false, 0, 0);
  EXPECT_FALSE(ui.sees("button_my_pos"));
}

}  // namespace
