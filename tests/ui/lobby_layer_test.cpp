#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/flow/game_layer_mode.h"
#include "data/normal_data_mgr.h"
#include "data/records/grades.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "net/connection/net_user_info.h"
#include "player/item_manager.h"
#include "player/rewards/game_reward.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/deck_type.h"
#include "school/facilities/game_school_popup.h"
#include "shop/screens.h"
#include "support/lobby_driver.h"
#include "support/stand_in_screens.h"
#include "ui/framework/popups/world_map_game_popup.h"

using namespace std::chrono_literals;
using engine::Vec2;
using enum PopupId;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LobbyLayerTest : public testing::Test {
 protected:
  // Declared before the lobby reference, which is taken from it.
  LobbyDriver ui{{1280, 720}, registerStandIns};
  LobbyLayer& lobby = ui.lobby();
};

struct DeckPopup : CGameUI, LobbyDeckPopup {
  void setPopupMode(eDeckSettingType newMode) override { mode = newMode; }
  eDeckSettingType popupMode() const override { return mode; }
  // The fixed tile that the target popup is expected to receive when the deck closes.
  Vec2 targetTile() const override { return {12, 7}; }
  eDeckSettingType mode{};
};

struct TargetPopup : WorldMapGamePopup {
  void setWorldPos(Vec2 newTile) override { tile = newTile; }
  Vec2 tile;
};

}  // namespace

TEST(PopupKinds, CoverEveryPopupOfTheLobby) {
  std::map<PopupKind, int> counts;
  // Sweeps a range of numbers and not just the named ids. A popup added to one of the three kinds
  // changes its count below.
  for (int id = -1; id < 5000; ++id) ++counts[popupKind(PopupId{id})];
  EXPECT_EQ(counts[PopupKind::Main], 47);
  EXPECT_EQ(counts[PopupKind::World], 16);
  EXPECT_EQ(counts[PopupKind::Small], 65);
  EXPECT_FALSE(LobbyLayer::IsSmollPopup(CharIllust));
}

TEST_F(LobbyLayerTest, APopupIsBuiltOnceInItsTierAndIsInTheHistoryOnce) {
  CGameUI& guild = ui.open(Guild);
  EXPECT_EQ(guild.parent(), lobby.tier(LayerTier::Popup));
  EXPECT_EQ(ui.open(WorldRecon).parent(), lobby.tier(LayerTier::Popup));
  EXPECT_EQ(ui.open(ItemUse).parent(), lobby.tier(LayerTier::MsgPopup));

  // Opening it again returns the same object and moves its entry to the end of the history, so
  // Guild comes last and is not listed twice.
  EXPECT_EQ(&ui.open(Guild), &guild);
  EXPECT_EQ(guild.zOrder(), 103);
  EXPECT_THAT(lobby.history(), ElementsAre(WorldRecon, ItemUse, Guild));
}

TEST_F(LobbyLayerTest, ATransientPopupMakesWayForTheNext) {
  // A popup opened this way is hidden by the next one and leaves no entry in the history.
  CGameUI* transient = lobby.NextClosePopupUI(WorldRecon, false);
  ui.open(Post);
  EXPECT_FALSE(transient->isVisible());
  EXPECT_THAT(lobby.history(), ElementsAre(Post));

  lobby.NextClosePopupUI(WorldRecon, false);
  // The next popup is the transient one itself, which must not be hidden by its own opening.
  EXPECT_TRUE(ui.open(WorldRecon).isVisible());
}

TEST_F(LobbyLayerTest, DiscardingAPopupEndsItsHandlersButSparesTheTopBar) {
  CGameUI& mail = ui.open(Post);
  mail.onEvent(EventId::MailChanged, [] { ADD_FAILURE() << "a discarded popup was called"; });
  // The shared top bar now hangs on the popup that is about to be discarded. Unless the lobby
  // takes it back first, it would go down with that popup.
  lobby.AttachHudTop(&mail, 0);
  lobby.BackHistoryClose();
  ui.open(Guild);
  lobby.GetPopupUI(PlayerInfo, true);

  // Drops the popups that are hidden: Post was closed just before, while Guild is still open and
  // has to survive.
  lobby.unVisibleRemoveUI();
  LayerEventMgr::DirectEvent(EventId::MailChanged);
  ui.step();
  EXPECT_FALSE(lobby.FindPopupUI(Post));
  EXPECT_TRUE(lobby.FindPopupUI(Guild));
  EXPECT_TRUE(lobby.topBar()->isRunning());
}

TEST_F(LobbyLayerTest, AFacilityOpensOnlyOnceItsStaffIsMetAndWavesGoodbye) {
  lobbyScreens().addPopup<GameSchoolPopup>(SchoolTransport);
  // Post is not a facility, so it is refused here whatever the staff. The transport popup is
  // refused because its staff has not been met, and a refusal leaves nothing in the history.
  EXPECT_FALSE(lobby.GetNpcPopupUI(Post, false));
  EXPECT_FALSE(lobby.GetNpcPopupUI(SchoolTransport, false));
  EXPECT_TRUE(lobby.IsOpenMsgPopup(MessageId::FacilityNotOpen));
  EXPECT_THAT(lobby.history(), IsEmpty());

  std::vector<SchoolNpc> goodbyes;
  lobby.GetLobbyLayerUI()->onEvent(EventId::NpcSaysBye, [&](SchoolNpc npc) { goodbyes.push_back(npc); });
  // Level 1 is enough for the staff to count as met.
  LobbyNpcManager::getInstancePtr()->npcInfo(SchoolNpc::Station)->level = 1;
  dynamic_cast<GameSchoolPopup&>(*lobby.GetNpcPopupUI(SchoolTransport, false)).SetNpcType(SchoolNpc::Station);
  lobby.BackHistoryClose();
  ui.step();
  EXPECT_THAT(goodbyes, ElementsAre(SchoolNpc::Station));
}

TEST_F(LobbyLayerTest, ClosingTheDeckHandsItsTileBackToTheTarget) {
  lobbyScreens().addPopup<DeckPopup>(Deck);
  lobbyScreens().addPopup<TargetPopup>(WorldBoss);
  // The target starts at tile 1, 1, so finding 12, 7 at the end proves that closing the deck
  // handed its own tile over.
  auto& boss = dynamic_cast<TargetPopup&>(*lobby.GetWorldPopupUI(WorldBoss, Vec2{1, 1}, false));
  lobby.GetDeckPopupUI(eDeckSettingType::Boss, true);
  lobby.BackHistoryClose();
  EXPECT_TRUE(boss.isVisible());
  EXPECT_EQ(boss.tile, (Vec2{12, 7}));
}

TEST_F(LobbyLayerTest, EventsWaitFromTheBuildingOfAViewUntilItsTransitionEnds) {
  lobby.ChangeLobbyLayerUI(LobbyView::StageSelect, false);
  // The state changes once the new view is built, but the transition is still running then. The
  // event is sent in that gap: five steps later it is still waiting, and after a second it has
  // been delivered.
  ui.waitUntil([] { return BaseLayer::m_LayerState == LobbyView::StageSelect; });
  LayerEventMgr::RunLayerEvent(EventId::ShowPopup, Post);
  ui.step(5);
  EXPECT_THAT(lobby.history(), IsEmpty());
  ui.run(1s);
  EXPECT_THAT(lobby.history(), ElementsAre(Post));
}

TEST_F(LobbyLayerTest, OnlyVisiblePopupsAndTheirPartsHearOfCurrencies) {
  auto& hidden = ui.open<StandInPopup>(Guild);
  auto& shown = *lobby.open<StandInPopup>(Post, true);
  const auto& part = *shown.addUI<StandInPopup>();
  LayerEventMgr::DirectEvent(EventId::CurrenciesChanged);
  // Guild is hidden behind Post and hears nothing; the part inside Post is told once, along with
  // its parent.
  EXPECT_THAT((std::array{hidden.wealthUpdates, shown.wealthUpdates, part.wealthUpdates}), ElementsAre(0, 1, 1));
}

TEST_F(LobbyLayerTest, TenRewardsFlyToTheHudAndTheirCellsAreUsedAgain) {
  registerShopScreens(lobbyScreens());
  engine::Node* purse = lobby.GetLobbyHudUI()->add<engine::Node>();
  // The flight looks for its goal by this name.
  purse->setName("node_gold_arrive_point");
  purse->setPosition({300, 320});
  const auto& flying = lobby.tier(LayerTier::UiEffect)->children();
  // Two more than can fly at once: twelve rewards still make ten flying cells.
  const std::vector<sGameReward> rewards(12, {eReward::Gold, 0, 100});

  LayerEventMgr::DirectEvent(EventId::RewardFlight, Vec2{0, -100}, rewards);
  // Late enough for the cells to be close to the purse, yet before they are taken away.
  ui.run(0.95s);
  ui.screenshot("reward_flight");
  ASSERT_EQ(flying.size(), 10);
  EXPECT_NEAR(flying.front()->position().x, 300, 30);

  // Sent while the first ten are still flying. They are used again, so there are ten particles and
  // not twenty.
  LayerEventMgr::DirectEvent(EventId::RewardFlight, Vec2{0, -100}, rewards);
  EXPECT_EQ(ui.findAll("Particle").size(), 10);
  ui.run(2.1s);
  EXPECT_THAT(flying, IsEmpty());
}

TEST_F(LobbyLayerTest, TheModeRunsALobbyThatCanGoInTheMiddleOfAnything) {
  registerShopScreens(lobbyScreens());
  // The fixture's lobby goes first, so that the mode's own is the only one.
  lobby.removeFromParent();
  const auto mode = engine::create<GameLayerMode>();
  ui.scene().addChild(mode);
  BaseLayer& layer = *mode->GetLayer();
  EXPECT_EQ(NEffectMgr::getInstancePtr()->layer(), &layer);
  NEffectMgr::getInstancePtr()->CreateUIEffectAuto("fx_bg_eff", layer.GetLobbyHudUI());
  mode->AppBack();
  EXPECT_TRUE(layer.IsOpenMsgPopup(MessageId::AskExit));
  ui.run(0.5s);
  ui.screenshot("lobby_backdrop");

  // A popup, a change of view and a reward flight are all begun and given a single step, so that
  // Clear meets each of them unfinished.
  layer.ShowLayerPopupUI(Post);
  layer.ChangeLobbyLayerUI(LobbyView::World, false);
  LayerEventMgr::DirectEvent(EventId::RewardFlight, Vec2{}, std::vector<sGameReward>{{eReward::Gem, 0, 5}});
  ui.step();
  mode->Clear();
  // Gives anything left over time to run after the layer has gone. The layer reference is no
  // longer valid here, so the checks go through the mode and the static state.
  ui.run(2s);
  EXPECT_FALSE(mode->GetLayer());
  // Back to School even though a change to World was under way.
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::School);
  EXPECT_FALSE(LayerEventMgr::IsCheckRunningAction());
}
