/*
 * Checks the base scene layer through a `SpyLayer` that a `ScreenDriver` puts into a running
 * scene. A test fires an event on the shared bus or calls the layer directly, lets the driver run
 * where time matters, then looks at the children of a tier, the states the spy noted or the scene
 * chosen next. Stories and tutorials come from factories in `layerHooks()`, which is global state
 * that the fixture clears after each test.
 */
#include "ui/framework/layer/base_layer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/game_static.h"
#include "common/scene_control.h"
#include "data/shop_goods_info.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "platform/in_app.h"
#include "player/game_db_mgr.h"
#include "player/shop/shop_manager.h"
#include "support/screen_driver.h"
#include "support/spy_layer.h"
#include "ui/framework/messages/outside_link.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class SceneLayer : public testing::Test {
 protected:
  // This body runs before the members are destroyed, so the hooks are already empty when the
  // driver and its layer go.
  ~SceneLayer() override { layerHooks() = {}; }

  [[nodiscard]] size_t childCount(LayerTier tier) const { return layer.tier(tier)->children().size(); }

  // Must stay above `layer`, whose initializer calls it. The scene owns the layer, so the
  // reference is good only while the layer is attached or otherwise held.
  ScreenDriver driver;
  SpyLayer& layer = driver.replaceLayer<SpyLayer>();
};

// A fighter with plain flags, so that a test can set each state without a battle.
struct Fighter : Node, LayerFighter {
  [[nodiscard]] bool isAwakened() const override { return awakened; }
  [[nodiscard]] bool isDead() const override { return dead; }
  [[nodiscard]] Node* touchWidget() const override { return nullptr; }
  bool awakened = false;
  bool dead = false;
};

// Takes the file as its node name, which lets a test find the running story with
// `driver.sees("story")`. `Tutorial` does the same.
struct StoryPlayer : CGameUI, LayerScenario {
  void SetScenarioFile(bool /*endsScenario*/, std::string_view file) override { setName(file); }
};

struct Tutorial : CGameUI, LayerTutorial {
  void SetTutoFile(std::string_view file) override { setName(file); }
  void onFieldTouchEnded() override {}
};

// A larger y lies further back and gets a lower z-order.
TEST_F(SceneLayer, SortsFightersByDepth) {
  std::vector<Fighter*> fighters;
  const auto add = [&](Vec2 position, bool isHero) {
    const auto fighter = make<Fighter>();
    fighter->setPosition(position);
    isHero ? layer.AddHero(fighter) : layer.AddNpc(fighter);
    return fighters.emplace_back(fighter);
  };
  add({0, 100}, true);
  add({0, 50}, false);
  add({9, 50}, true);
  add({5, 50}, true);
  add({0, 70}, true)->awakened = true;
  Fighter* flyingOff = add({0, 60}, false);
  flyingOff->dead = true;
  // A dead fighter that already has this order is expected to keep it, whatever its depth.
  flyingOff->setZOrder(10001);
  add({0, 10}, false)->dead = true;

  layer.LayerZOrder(LayerTier::Game);
  std::vector<int> zOrders;
  zOrders.reserve(fighters.size());
  for (const Fighter* fighter : fighters) zOrders.push_back(fighter->zOrder());
  // The values stand in the order of adding, not of depth. Going down in y, the ordinary fighters
  // take 996 to 1000; at y 50 the NPC comes first, then the hero at x 9, then the one at x 5. The
  // awakened hero gets 1001, in front of them all, although its y of 70 would put it near the
  // back.
  EXPECT_THAT(zOrders, ElementsAre(996, 997, 998, 999, 1001, 10001, 1000));
}

TEST_F(SceneLayer, AShakeSparesTheInterfaceAndLeavesNoOffset) {
  // The second shake begins while the tier is still displaced by the first, so a shake that took
  // the current position for its resting place would leave an offset at the end.
  for (int shake = 0; shake < 2; ++shake) {
    layer.ActionShake(0.3f, 10, 10, 6);
    driver.step(3);
    EXPECT_NE(layer.tier(LayerTier::Game)->position(), Vec2{});
    EXPECT_EQ(layer.tier(LayerTier::Ui)->position(), Vec2{});
  }
  // Longer than the 0.3 seconds of the shake, so it has ended by the check.
  driver.run(0.4s);
  EXPECT_EQ(layer.tier(LayerTier::Game)->position(), Vec2{});
}

TEST_F(SceneLayer, ATouchIsMarkedAndAnnouncedEvenWhilePaused) {
  std::vector<Vec2> touches;
  LayerEventMgr::AddLayerEventFun(nullptr, EventId::ScreenTouched,
                                  eventHandler([&](Vec2 at) { touches.push_back(at); }));
  layer.Pause();
  driver.tapAt({100, 200});
  EXPECT_THAT(touches, ElementsAre(Vec2{100, 200}));
  // The mark of the touch is a child of the layer's last child. It has to vanish within half a
  // second although the layer is paused.
  const Node& screen = *layer.children().back();
  ASSERT_EQ(screen.children().size(), 1u);
  driver.run(0.5s);
  EXPECT_THAT(screen.children(), IsEmpty());
}

TEST_F(SceneLayer, ABackgroundReplacesTheLastUnlessItIsTheSame) {
  const auto set = [this](const char* name, BackgroundKind kind) {
    layer.SetPlayBackGround(name, kind);
    // One child after every change shows that the earlier background has gone.
    EXPECT_EQ(childCount(LayerTier::Back), 1u) << name;
    return layer.tier(LayerTier::Back)->children().front().get();
  };
  Node* picture = set("Img/ui/theme_backdrop.png", BackgroundKind::EffectOrPicture);
  EXPECT_TRUE(dynamic_cast<Sprite*>(picture));
  // The same pointer proves that the node was kept and not built anew.
  EXPECT_EQ(set("Img/ui/theme_backdrop.png", BackgroundKind::EffectOrPicture), picture);
  EXPECT_TRUE(dynamic_cast<SkeletonNode*>(set("world_warning_action", BackgroundKind::EffectOrPicture)));
  EXPECT_EQ(set("ui/Popup/Popup_bg_1.csb", BackgroundKind::Layout)->name(), "ui/Popup/Popup_bg_1.csb");
  EXPECT_TRUE(dynamic_cast<SkeletonNode*>(set("world_warning_action", BackgroundKind::EffectOrPicture)));
}

TEST_F(SceneLayer, ShowsOneWarningOfArrivals) {
  // Repeating a kind or changing it leaves one warning on the tier, and kind 0 takes it away.
  for (const auto& [kind, warnings] : {std::pair{2, 1u}, {2, 1u}, {1, 1u}, {0, 0u}}) {
    LayerEventMgr::DirectEvent(EventId::ArrivalWarning, kind);
    EXPECT_EQ(childCount(LayerTier::MsgPopup), warnings) << kind;
  }
}

// The new layer starts while the old one is still in the scene, so the old one's clean-up comes
// last. In the opposite order the test could not show whether that clean-up removes the new
// layer's listeners.
TEST_F(SceneLayer, AnOlderLayerThatGoesLateLeavesTheBusAlone) {
  // Queued before the next layer exists, so the popup can open only if that layer still receives
  // events.
  LayerEventMgr::NextSceneLayerEvent(Delivery::Plain, EventId::PopupMessage, MessageId::System);
  const auto next = create<BaseLayer>();
  next->Start();
  layer.removeFromParent();
  driver.scene().addChild(next);
  driver.step();
  EXPECT_TRUE(next->IsOpenMsgPopup(MessageId::System));
}

TEST_F(SceneLayer, SwitchesToTheBattlesAtOnceWhenThereIsNoFade) {
  NEffectMgr::getInstancePtr()->Clear();
  // A stage id without data must leave the scene unchanged, whereas 10002 below switches it and is
  // saved as the stage to play.
  LayerEventMgr::DirectEvent(EventId::StartStage, 99999u);
  EXPECT_EQ(SceneControl::m_NextSceneType, SceneType::None);
  LayerEventMgr::DirectEvent(EventId::StartStage, 10002u);
  EXPECT_EQ(SceneControl::m_NextSceneType, SceneType::NormalPlay);
  EXPECT_EQ(NGameDbMgr::getIntegerForKey(NGameDbMgr::kPlayStageKey), 10002);

  LayerEventMgr::DirectEvent(EventId::GoToRaidReplay);
  // A second generator with the seed expected of the replay. Equal first draws show that the
  // shared one was seeded; the equal second draws after the arena show that it was not seeded
  // again.
  Random replay{10000000};
  EXPECT_EQ(Random::instance().next(), replay.next());

  // Both grades lead to the same stage file.
  for (const int grade : {1, 7}) {
    LayerEventMgr::DirectEvent(EventId::GoToArenaBattle, grade);
    EXPECT_EQ(GameStatic::m_strBattleModeStage, "stagedata/AddMode/ArenaExpert.json");
  }
  EXPECT_EQ(Random::instance().next(), replay.next()) << "the arena does not seed";

  GameStatic::m_uTestModeTypeID = 5;
  LayerEventMgr::DirectEvent(EventId::GoToTestBattle);
  EXPECT_EQ(GameStatic::m_uTestModeTypeID, 0u);
  EXPECT_EQ(SceneControl::m_NextSceneType, SceneType::TestPlay);
}

TEST_F(SceneLayer, ABattleSkipsTheStoryOfAClearedStageUnlessForced) {
  using enum eGame_Play_Type;
  layerHooks().scenario = [](BaseLayer* owner) { return CGameUI::CreateUI<StoryPlayer>(owner); };
  layerHooks().tutorial = [](BaseLayer* owner) { return CGameUI::CreateUI<Tutorial>(owner); };
  layer.CreateToolTip();
  // Makes the spy return itself as the play manager, without which no play state would be noted.
  layer.isBattle = true;
  DataChapter& chapter = NGameDbMgr::getInstancePtr()->chapter;
  chapter.playStage = 10001;
  // A grade of 3 on the stage being played marks it as cleared, the condition for skipping its
  // story.
  chapter.SetClearGrade(10001, 3);

  LayerEventMgr::DirectEvent(EventId::StartScenario, "story", false);
  EXPECT_FALSE(driver.sees("story"));
  LayerEventMgr::DirectEvent(EventId::StartScenario, "story", true);
  EXPECT_TRUE(driver.sees("story"));
  EXPECT_TRUE(layer.ScenarioBackClink());
  // The first back click closed the story, so the second finds nothing to close.
  EXPECT_FALSE(layer.ScenarioBackClink());

  LayerEventMgr::DirectEvent(EventId::StartStageTutorial, "lesson");
  EXPECT_TRUE(driver.sees("lesson"));
  layer.EndTuto();
  LayerEventMgr::DirectEvent(EventId::StageRewarded);
  // The skipped story adds only `EndScenario`. The forced one adds `Scenario`, then `EndScenario`
  // on the back click; the lesson and its end add `Tuto` and `TutoRun`, and the reward comes last.
  EXPECT_THAT(layer.playStates, ElementsAre(EndScenario, Scenario, EndScenario, Tuto, TutoRun, Reward));
}

TEST_F(SceneLayer, AStoryInTheLobbyHidesTheHudAndEndsTheGuidesStep) {
  // Registers itself in the hooks for the length of this test and counts the steps that end.
  SpyGuide guide;
  layerHooks().scenario = [](BaseLayer* owner) { return CGameUI::CreateUI<StoryPlayer>(owner); };
  layer.CreateToolTip();
  layer.hud = &driver.open<CGameUI>();
  LayerEventMgr::DirectEvent(EventId::StartScenario, "story", false);
  layer.EndSenario();
  // The HUD is hidden when the story starts and returns to the school mode when it ends.
  EXPECT_THAT(layer.hudModes, ElementsAre(eHudMode::Hidden, eHudMode::School));
  EXPECT_EQ(guide.stepsEnded, 1);
}

// Calls noted by the host stand for purchases that reached the store. The same goods are filled in
// field by field, so each refusal has one cause.
TEST_F(SceneLayer, BuysOneThingAtATimeAndFinishesAPurchaseThatOutlivesIt) {
  SpyActivity host;
  InApp& billing = *InApp::getInstancePtr();
  billing.setReady(true);
  sShopGoodsInfo goods;
  layer.AskBuyItem(&goods);
  EXPECT_THAT(host.calls, IsEmpty()) << "no request could report goods without a kind";

  goods.kind = GoodsKind::Always;
  layer.AskBuyItem(&goods);
  EXPECT_THAT(host.calls, IsEmpty()) << "nor goods without a store id";

  goods.productId = "corvane.goods.3001";
  layer.AskBuyItem(&goods);
  // The first purchase is still unanswered, so this one must not reach the host.
  layer.AskBuyItem(&goods);
  EXPECT_EQ(host.calls.size(), 1u);
  billing.responseInApp(false, "cancelled", "", "");
  EXPECT_EQ(ShopManager::getInstancePtr()->firstPurchase, FirstPurchase::None);
  // The failed answer ended the first purchase, so a new one may go out.
  layer.AskBuyItem(&goods);
  EXPECT_EQ(host.calls.size(), 2u);

  // The second purchase is still open when its layer leaves the scene; the answer must be handled
  // without it.
  layer.removeFromParent();
  driver.step();
  billing.responseInApp(true, "order", "receipt", "signature");
  EXPECT_EQ(ShopManager::getInstancePtr()->firstPurchase, FirstPurchase::RewardWaiting);
}

// The refused links include ones that merely contain a web address or have a space in it, so
// finding `http` somewhere in the text is not enough.
TEST(OutsideLink, OpensOnlyWebAndStoreLinks) {
  SpyActivity host;
  for (const char* link :
       {"", "undefined", "file:///etc/passwd", "-x http://a", "https://a b", "javascript:alert(1)"}) {
    openOutsideLink(link);
  }
  EXPECT_THAT(host.calls, IsEmpty());
  for (const char* link : {"http://example.org", "https://example.org/?a=1", "market://details?id=a"}) {
    openOutsideLink(link);
  }
  EXPECT_EQ(host.calls.size(), 3u);
}

}  // namespace
