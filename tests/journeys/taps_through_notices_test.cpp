// A notice or a call-out that passes by over a screen leaves the screen's buttons to the player's fingers.

#include <gtest/gtest.h>

#include "common/game_static.h"
#include "data/records/quests.h"
#include "engine/scene/director.h"
#include "fx/re_skeleton_animation.h"
#include "lobby/model/alarm_mgr.h"
#include "lobby/model/guide_manager.h"
#include "net/requests/stages/network_stage.h"
#include "server/account/user.h"
#include "server/account/wallet.h"
#include "server/rules.h"
#include "server/stages/stages.h"
#include "server/world/city.h"
#include "support/battle_view.h"
#include "support/player.h"
#include "support/rival_attack.h"
#include "world/map/model/arrive_list_mgr.h"

namespace {

constexpr server::Tile kHome{131, 232};

/// Vex, four tiles east, sets out to attack the player's school; the push that announces it is on its way.
void vexMarches(Player& player) {
  marchFromNextDoor(player.addPlayer(Account::afterTutorial().named("Vex").atLevel(10)), kHome);
}

/// Until the notice shows and the game has heard from the server who marches, which it asks as the notice comes.
void waitForTheNotice(Player& player) {
  const auto known = [] {
    const NArriveListMgr& arrivals = *NArriveListMgr::getInstancePtr();
    const auto ids = arrivals.GetArriveList();
    return !ids.empty() && arrivals.FindArriveData(ids.front())->name == "Vex";
  };
  player.waitUntil([&] { return player.seesText("marching on your school") && known(); }, 10s, "the march's notice");
}

TEST(TapsThroughNotices, AnElevenSummonAnswersWhileARivalsMarchIsAnnounced) {
  Player player{Account::afterTutorial().atLevel(10).withCash(eCashType::Gem, 5000).with([](server::User& user) {
    server::placeSchool(user, kHome);
  })};
  player.tap("button_summon");
  player.settle();
  player.waitFor("button_char_premium");
  ASSERT_NO_FATAL_FAILURE(vexMarches(player));
  waitForTheNotice(player);
  player.screenshot("summons_under_march_notice");
  player.tap("button_char_premium");
  player.step(3);
  EXPECT_TRUE(player.seesMessage(MessageId::AskUseGems));
}

// A guide that darkens the screen once set its overlay aside under the notice, as under a box that asks something, so
// that the touch on its target reached the target alone and the guide stood still.
TEST(TapsThroughNotices, AGuidesTargetAnswersAndItsFingerStaysWhileAMarchIsAnnounced) {
  Player player{Account::fresh().with([](server::User& user) {
    user.profile.lastGuide = 3;
    server::recordClear(user, StageId(10001), 3);
    server::placeSchool(user, kHome);
  })};
  const_cast<DataGuide*>(guideManager().currentRow())->blackLayer = true;
  const auto finger = [&] {
    player.run(2.5s);
    const engine::Node* shown = player.layer().guideEffect();
    if (!shown || !shown->isVisibleInTree()) throw DriverError("no finger");
    return shown->toWorld({});
  };
  for (int step = 0; step < 3; ++step) player.tapAt(finger());
  const engine::Vec2 target = finger();
  const int step = guideManager().step();
  ASSERT_NO_FATAL_FAILURE(vexMarches(player));
  waitForTheNotice(player);
  const engine::Node* shown = player.layer().guideEffect();
  EXPECT_TRUE(shown && shown->isVisibleInTree()) << "the finger under the notice";
  player.screenshot("guide_under_march_notice");
  player.tapAt(target);
  player.run(1s);
  EXPECT_GT(guideManager().step(), step) << "the guide goes on";
}

bool callsOut(const engine::Node& node, std::string_view effect) {
  if (const auto* shown = dynamic_cast<const ReSkeletonAnimation*>(&node); shown && shown->effectName() == effect) {
    return shown->isVisibleInTree();
  }
  return std::ranges::any_of(node.children(),
                             [&](const engine::Ref<engine::Node>& child) { return callsOut(*child, effect); });
}

// Rivals march on a newcomer's school while the newcomer fights; the game asks who marches as the notice comes.
TEST(TapsThroughBanners, SpeedAnswersWhileTheStairwellCallsOutTheirLeaderAndARivalMarches) {
  Player player{Account::afterTutorial().atLevel(10).with([](server::User& user) {
    for (int stage = 1; stage <= 4; ++stage) server::recordClear(user, StageId(10000 + stage), 3);
    server::placeSchool(user, kHome);
  })};
  NNetworkStage::getInstancePtr()->Stage_Start_Send(10005);
  player.waitForScene(SceneType::NormalPlay);
  player.waitUntil(
      [&] {
        if (player.sees("button_next")) player.tap("button_next");  // the story before the leader comes
        return callsOut(player.layer(), "call_lieutenant");
      },
      60s, "their leader's call-out");
  ASSERT_NO_FATAL_FAILURE(vexMarches(player));
  waitForTheNotice(player);
  player.screenshot("stage_under_leader_call_out");
  for (int press = 0; press < 2; ++press) {
    const bool wasFast = GameStatic::m_bOnSpeedMode;
    player.tap("button_speed_up");
    EXPECT_NE(GameStatic::m_bOnSpeedMode, wasFast);
    EXPECT_EQ(engine::Director::instance().scheduler().timeScale(),
              wasFast ? GameStatic::m_fOneSpeedScale : GameStatic::m_fTwoSpeedScale);
    EXPECT_TRUE(callsOut(player.layer(), "call_lieutenant")) << "still during the call-out";
  }
}

}  // namespace
