/*
 * Checks the event bus that links the game's screens. An event is queued with its arguments by
 * RunLayerEvent, and LayerEventUpdate later hands it to the handler registered for its id, if the
 * owner's state and the event's Delivery allow it. The fixture's listen() makes handlers that note
 * the int they receive, and deliver() runs one pass and returns what was noted. The bus is static,
 * so its state would pass from test to test if the fixture didn't clear it.
 */
#include "events/layer_event_mgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/actions/actions.h"
#include "support/engine/driver.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The bus ties no argument types to an id: these tests send the same one with nothing, with an
// int, or with a mix of types.
constexpr EventId kFirst = EventId::NpcChanged;
constexpr EventId kSecond = EventId::CurrenciesChanged;

class EventBus : public testing::Test {
 protected:
  // Handlers hold a pointer to this fixture and must be gone before it is.
  ~EventBus() override { LayerEventMgr::Clear(); }

  void listen(engine::Node* owner, EventId id) {
    LayerEventMgr::AddLayerEventFun(owner, id, eventHandler([this](int value) { heard.push_back(value); }));
  }
  // Empties heard as well, so each check sees only what came since the last one, including calls
  // made by DirectEvent.
  std::vector<int> deliver() {
    LayerEventMgr::LayerEventUpdate();
    return std::exchange(heard, {});
  }

  Driver driver;
  engine::Node* screen = driver.add<engine::Node>();
  std::vector<int> heard;
};

TEST_F(EventBus, APayloadArrivesAsTheHandlersArguments) {
  engine::Node* doomed = driver.add<engine::Node>();
  // Raised before a handler exists, which is fine as long as one is there when the pass runs. The
  // two floats are read back as one Vec2.
  LayerEventMgr::RunLayerEvent(kFirst, true, "학교", 1.5f, -2.0f, std::vector{3u, 4u}, screen, doomed, int64_t{7});
  doomed->removeFromParent();

  const auto check = [&](bool flag, const std::string& text, engine::Vec2 point, const std::vector<uint32_t>& list,
                         engine::Node* living, engine::Node* gone, int64_t big, std::optional<int> absent) {
    EXPECT_EQ(std::tuple(flag, text, point, big), std::tuple(true, "학교", engine::Vec2{1.5f, -2}, 7));
    EXPECT_THAT(list, ElementsAre(3, 4));
    EXPECT_EQ(living, screen);
    // A node that was removed after the event was raised arrives as null, and an optional beyond
    // the end of the payload arrives empty.
    EXPECT_FALSE(gone || absent);
    heard.push_back(1);
  };
  LayerEventMgr::AddLayerEventFun(nullptr, kFirst, eventHandler(check));
  EXPECT_THAT(deliver(), ElementsAre(1));

  // Holds only an int and a bool; reading a string from it must throw, not run past the end.
  simple::mem_istream tooShort{simple::mem_ostream::of(100, true)};
  EXPECT_THROW(std::ignore = tooShort.read<std::string>(), std::runtime_error);
}

TEST_F(EventBus, EachDeliveryWaitsForWhatItShould) {
  const auto raiseAll = [] {
    for (const Delivery delivery : {Delivery::Plain, Delivery::Force, Delivery::Wait, Delivery::WaitForce}) {
      // Each event carries its own delivery as its value, so heard tells which ones came through.
      LayerEventMgr::RunLayerEvent(delivery, kFirst, delivery);
    }
  };
  raiseAll();
  // With no listener, Plain and Force are dropped in this pass, while both waiting kinds stay
  // queued and arrive in the next.
  EXPECT_THAT(deliver(), ElementsAre());
  listen(screen, kFirst);
  EXPECT_THAT(deliver(), ElementsAre(toInt(Delivery::Wait), toInt(Delivery::WaitForce)));

  screen->setVisible(false);
  raiseAll();
  // A hidden owner is passed over by Force alone; Plain is lost and the other two wait.
  EXPECT_THAT(deliver(), ElementsAre(toInt(Delivery::Force)));
  screen->setVisible(true);
  screen->runAction(engine::act::delay(0.2f));
  LayerEventMgr::AddCheckActionNode(screen);
  // The owner is visible again but its action still runs: WaitForce ignores that, Wait holds out
  // until the action is over.
  EXPECT_THAT(deliver(), ElementsAre(toInt(Delivery::WaitForce)));
  driver.run(0.5s);
  EXPECT_THAT(deliver(), ElementsAre(toInt(Delivery::Wait)));

  screen->runAction(engine::act::delay(0.2f));
  LayerEventMgr::AddHoldEventNode(screen);
  raiseAll();
  // A hold node keeps back only Wait, and unlike a check node it doesn't make IsCheckRunningAction
  // true.
  EXPECT_THAT(deliver(), ElementsAre(toInt(Delivery::Plain), toInt(Delivery::Force), toInt(Delivery::WaitForce)));
  EXPECT_FALSE(LayerEventMgr::IsCheckRunningAction()) << "buttons answer while it moves";
  driver.run(0.5s);
  EXPECT_THAT(deliver(), ElementsAre(toInt(Delivery::Wait)));
}

TEST_F(EventBus, WhatAHandlerRaisesComesInTheSamePassAndUnitEventsOnce) {
  listen(nullptr, kSecond);
  LayerEventMgr::AddLayerEventFun(screen, kFirst, eventHandler([this] {
                                    // Refused because the event being handled still counts as
                                    // pending; the second id is accepted because its first event
                                    // was delivered earlier in this pass.
                                    EXPECT_FALSE(LayerEventMgr::RunLayerEventUnit(kFirst));
                                    EXPECT_TRUE(LayerEventMgr::RunLayerEventUnit(kSecond, 3));
                                    // A handler may remove its own registration while it runs.
                                    LayerEventMgr::RemoveLayerEvent(screen);
                                  }));
  EXPECT_TRUE(LayerEventMgr::RunLayerEventUnit(kSecond, 1));
  EXPECT_FALSE(LayerEventMgr::RunLayerEventUnit(kSecond, 2));
  LayerEventMgr::RunLayerEvent(kFirst);
  EXPECT_THAT(deliver(), ElementsAre(1, 3));
}

TEST_F(EventBus, AHandlerThatShowsAScreenCanHaveWhatWaitsForItDeliveredAtOnce) {
  listen(screen, kFirst);
  LayerEventMgr::AddLayerEventFun(nullptr, kSecond, eventHandler([this] {
                                    screen->setVisible(true);
                                    // Brings the waiting event into the running pass. The second
                                    // deliver() shows that it doesn't come again.
                                    LayerEventMgr::PushWaitEvent();
                                  }));
  screen->setVisible(false);
  LayerEventMgr::RunLayerEvent(Delivery::Wait, kFirst, 1);
  LayerEventMgr::RunLayerEvent(kSecond);
  EXPECT_THAT(deliver(), ElementsAre(1));
  EXPECT_THAT(deliver(), ElementsAre());
}

TEST_F(EventBus, AHandlerOutlivesTheOwnerThatItReplacedButNotItsOwn) {
  engine::Node* newer = driver.add<engine::Node>();
  listen(screen, kFirst);
  listen(newer, kFirst);
  // The newer listener took over the id, so removing the older owner must not take the handler
  // away. DirectEvent then calls it at once, without a pass.
  LayerEventMgr::RemoveLayerEvent(screen);
  LayerEventMgr::DirectEvent(kFirst, 1);

  LayerEventMgr::RunLayerEvent(Delivery::Force, kFirst, 2);
  // Once the owner is gone, neither the queued Force event nor a direct one is heard.
  newer->removeFromParent();
  driver.step();
  LayerEventMgr::DirectEvent(kFirst, 3);
  EXPECT_THAT(deliver(), ElementsAre(1));
}

TEST_F(EventBus, OnlyEventsForTheNextSceneSurviveAClear) {
  LayerEventMgr::AddLayerEventFun(nullptr, kSecond, eventHandler([] { LayerEventMgr::Clear(); }));
  LayerEventMgr::NextSceneLayerEvent(Delivery::Plain, kFirst, 1);
  LayerEventMgr::RunLayerEvent(Delivery::Wait, kFirst, 2);
  LayerEventMgr::RunLayerEvent(kSecond);
  // Queued behind the event whose handler clears the bus, so it goes too, as does the 2 in front.
  LayerEventMgr::RunLayerEvent(Delivery::Wait, kFirst, 3);
  deliver();

  listen(screen, kFirst);
  // The event for the next scene is kept but not released until SceneStart.
  EXPECT_THAT(deliver(), ElementsAre());
  LayerEventMgr::SceneStart();
  EXPECT_THAT(deliver(), ElementsAre(1));
}

}  // namespace
