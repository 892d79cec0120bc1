/*
 * Sends out each kind of skill object and checks whom it hits, how often and in what order. A test
 * sets up dummies and the shared event, launch runs the event on the field, and the field's
 * manager then moves the object while the driver plays frames. Hits are read from the runs of
 * stored actions that the base class collects, and damage from the dummies' HP. Runs pile up, so a
 * test with several throws clears them in between.
 */
#include <fmt/format.h>

#include "bare_mode.h"
#include "battle/flow/events/game_action_manager.h"
#include "battle/flow/events/move_events.h"
#include "battle/flow/skill_objects/skill_obj.h"
#include "data/normal_data_mgr.h"
#include "engine/core/diagnostics.h"
#include "fighters_fixture.h"
#include "support/json.h"

using engine::Vec2;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The values are the ids of the rows below, so the two lists must keep the same order.
enum Object {
  Direct = 1,
  Pass,
  Grinder,
  Boomerang,
  Bomb,
  Dart,
  Clock,
  Slam,
  Walker,
  Chain,
  Pinball,
  Trap,
  Snare,
  Stuck
};

// The number after the name chooses the kind of object, and the columns after it differ from kind
// to kind. Where a row names actions, 1 and 2 are the recorded ones, while 3 and 4 are made by the
// test class.
constexpr std::string_view kObjects = R"(names
types
notes
1,Direct,0,1,Img/battle/shot_ball.png,,,50,600,0,0,20,0,0
2,Pass,1,1,skill_comet,,,100,600,0,0,20,0,0
3,Grinder,1,1,,,,100,10,0,0,50,0,0.5
4,Boomerang,2,1,,,,100,600,0,0,20,0,0
5,Bomb,3,1,skill_comet,,,100,600,0,300,10,100,0
6,Dart,8,3,,,,100,600,0,0,20,0,0
7,Clock,4,1,2,4,,,0,1,1,0.5,1,2,1,0,0,100,50,0
8,Slam,5,1,0,2,skill_slam,,0,0,1,0,0,100,200
9,Walker,6,1,0,0,skill_ice,,0,1,0,1,2,0,0.2,0.2,200,0,1,0,0,20,50
10,Chain,7,1,skill_comet,hit_skill,,2000,3,0,0.05,400,0
11,Pinball,7,1,skill_comet,,,2000,3,0.05,0.05,400,1
12,Trap,9,1,3,1,0,skill_puddle,0,0,20,50
13,Snare,9,1,0,1,2,,0,0,20,50
14,Stuck,0,1,,,,100,0,0,0,20,0,0
)";

/// The thrower stands at the origin, and throws 500 to the right with a power of 100.
class SkillObjects : public Fighters {
 protected:
  // Trap's row names 3 and Clock's names 4. Neither is recorded in the runs: the one shows by the
  // Slam that it lays, the other by lost HP.
  static constexpr int kSetsOffSlam = 3, kLastBlast = 4;

  // The members are ready before this body runs, so the thrower already stands on the stage when
  // its attack data is copied into the event.
  SkillObjects() {
    NNormalDataMgr::getInstancePtr()->reload(MapTable::SkillObject,
                                             [](std::string_view) { return std::string{kObjects}; });
    auto& actions = *GameActionManager::getInstancePtr();
    actions.CreateGameAction(json(fmt::format(R"([{}, ["skill_object", 8]])", kSetsOffSlam)));
    actions.CreateGameAction(json(fmt::format(R"([{}, ["damagethru", 100]])", kLastBlast)));
    driver.scene().addChild(field);
    event.targetPoint = {500, 0};
    event.targetSide = TargetSide::Enemies;
    event.power = 100;
    event.arcScale = 1;
    event.attackData = thrower.attackData;
  }

  // Stands on the line of the throw with its AI off, so it stays where it is put and never strikes
  // back.
  Character& dummy(float x, int characterId = kRock) {
    Character& fighter = place(manager.CreateCharacter(field, characterId, 1, nullptr, false, true), {x, 0});
    fighter.ai().active = false;
    return fighter;
  }

  // All throws of a test share one event. A start point, a one-shot action or a direction that was
  // set for one throw still holds for the next.
  void launch(Object object) {
    event.objectId = object;
    event.Run(field);
  }

  /// Plays until no object is left, and gives those on whom the action has run.
  std::vector<const Character*> playOut(int actionId = kAction) {
    // One more frame is played after the last object has gone, so that an action set off in its
    // final moment is counted too.
    driver.waitUntil([this] { return objects.objects().empty(); });
    driver.step();
    return hitBy(actionId);
  }

  // Gives one entry for each run, in order, so a fighter hit twice is listed twice.
  std::vector<const Character*> hitBy(int actionId) const {
    std::vector<const Character*> hit;
    for (const Run& run : runs) {
      if (run.actionId == actionId) hit.push_back(run.owner);
    }
    return hit;
  }

  engine::Ref<BareMode> field = engine::make<BareMode>(driver.layer());
  SkillObjManager& objects = *field->skillObjects();
  Character& thrower = player();
  EventSkillObject event;
};

// Both dummies are equally near, and the one made first takes the hit: 50 % of a power of 100
// leaves 950 of its 1000 HP. The thrower starts at half its HP, so that the stolen life has room
// to show.
TEST_F(SkillObjects, ADirectThrowHurtsTheFirstOfTheNearestAndStealsLife) {
  Character& first = dummy(200);
  Character& twin = dummy(200);
  thrower.SetAbility(AbilityType::ThisHp, 500);
  thrower.SetAbility(AbilityType::MaxHpStealPer, 0.5f);
  event.heightOffset = 80;
  event.startPoint = {0, 80};
  launch(Direct);
  EXPECT_THAT(playOut(), ElementsAre(&first));
  EXPECT_EQ(std::tuple(first.hp(), twin.hp()), std::tuple(950, 1000));
  EXPECT_GT(thrower.hp(), 500);
}

// This throw runs its action on each fighter that it passes but takes no HP, hence the full 1000.
// The one-shot action is spent on the nearer dummy.
TEST_F(SkillObjects, APassingThrowTouchesEveryoneOnceAndItsOneShotOnlyTheFirst) {
  Character& near = dummy(200);
  Character& far = dummy(400);
  thrower.SetAbility(AbilityType::ThisHp, 500);
  thrower.SetAbility(AbilityType::MaxHpStealPer, 0.5f);
  event.oneShotActionId = kEndAction;
  launch(Pass);
  EXPECT_THAT(playOut(), ElementsAre(&near, &far));
  EXPECT_THAT(hitBy(kEndAction), ElementsAre(&near));
  EXPECT_EQ(near.hp(), 1000);
  EXPECT_GT(thrower.hp(), 500) << "a touch without damage steals life all the same";
  driver.run(1s);
  EXPECT_THAT(driver.layer().tier(LayerTier::EffectFront)->children(), IsEmpty()) << "its looping look must go with it";
}

// The boomerang passes the dummy on the way out and again on the way back. The grinder starts
// right on top of it and repeats every 0.5 s, so 1.2 s hold the hits at about 0, 0.5 and 1.0.
TEST_F(SkillObjects, AFighterIsHitAgainAfterTheIntervalOrTheTurn) {
  Character& target = dummy(250);
  launch(Boomerang);
  EXPECT_THAT(playOut(), ElementsAre(&target, &target));

  runs.clear();
  event.startPoint = {250, 0};
  launch(Grinder);
  driver.run(1.2s);
  EXPECT_EQ(runs.size(), 3u);
}

// It comes down at 500. The dummy at 250 is flown over, and the one at 590, 90 from the landing,
// is caught by the burst.
TEST_F(SkillObjects, ABombFliesOverThoseOnItsWayAndBurstsWhereItLands) {
  dummy(250);
  Character& beside = dummy(590);
  launch(Bomb);
  EXPECT_THAT(playOut(), ElementsAre(&beside));
}

// With a free path the dart reaches 500 and runs its action on the dummy 90 further on. With
// someone at 300 it stops there, takes 100 HP and runs nothing, which is why that dummy is added
// only for the second throw.
TEST_F(SkillObjects, ADartStrikesWithoutActionsOrElseRunsThemWhereItLands) {
  Character& beyond = dummy(590);
  launch(Dart);
  EXPECT_THAT(playOut(), ElementsAre(&beyond));
  EXPECT_EQ(runs.front().damage, 100);

  runs.clear();
  Character& inTheWay = dummy(300);
  launch(Dart);
  EXPECT_THAT(playOut(), IsEmpty());
  EXPECT_EQ(inTheWay.hp(), 900);
}

// The first blast comes 0.5 s after laying, between the checks at 0.4 and 0.6. The recorded
// actions take no HP, so the drop from 1000 to 900 is the work of the last blast's own action.
TEST_F(SkillObjects, ATimedMineArmsThenBlastsAndTicksByItsClock) {
  Character& ahead = dummy(200);
  launch(Clock);
  driver.run(0.4s);
  EXPECT_THAT(runs, IsEmpty());
  driver.run(0.2s);
  ASSERT_THAT(hitBy(kAction), ElementsAre(&ahead));
  EXPECT_EQ(runs.front().point, Vec2{}) << "the hit comes from where it was laid";

  EXPECT_THAT(playOut(kEndAction), ElementsAre(&ahead));
  EXPECT_EQ(runs.size(), 2u);
  EXPECT_EQ(ahead.hp(), 900);
}

TEST_F(SkillObjects, AnEffectMineEndsEvenWhenItsEffectIsTakenFromIt) {
  Character& target = dummy(50);
  launch(Slam);
  EXPECT_THAT(playOut(), ElementsAre(&target));
  EXPECT_THAT(hitBy(kEndAction), ElementsAre(&target));

  runs.clear();
  constexpr size_t kMoreThanThePool = 40;
  // So many mines at once outnumber the effects that can be shown, and some lose theirs to others.
  // Each must still come to its end and run its end action, once per mine.
  for (size_t mine = 0; mine < kMoreThanThePool; ++mine) launch(Slam);
  EXPECT_EQ(playOut(kEndAction).size(), kMoreThanThePool);
}

// It walks left past both dummies. The far one is hit once and the near one again on the return.
TEST_F(SkillObjects, AWalkingMineBlastsOnItsWayOutAndBack) {
  Character& near = dummy(-200);
  Character& far = dummy(-400);
  event.facingLeft = true;
  launch(Walker);
  EXPECT_THAT(playOut(), ElementsAre(&near, &far, &near));
}

// The farther dummy is made first, to show that distance decides and not age. Chain may not return
// to a fighter, so it ends after two hits. Pinball may, and spends its third hit on the first one
// again.
TEST_F(SkillObjects, AChainGoesToTheNearestThatItMayHit) {
  Character& second = dummy(350);
  Character& first = dummy(200);
  launch(Chain);
  EXPECT_THAT(playOut(), ElementsAre(&first, &second));
  runs.clear();
  launch(Pinball);
  EXPECT_THAT(playOut(), ElementsAre(&first, &second, &first));
}

// The snare lets the rock fighter stand on it for half a second, and goes off only for the paper
// one, which alone is hit.
TEST_F(SkillObjects, ATrapWaitsForItsPrey) {
  launch(Snare);
  Character& passerBy = dummy(0);
  driver.run(0.5s);
  Character& prey = dummy(0, kPaper);
  EXPECT_THAT(playOut(), ElementsAre(&prey));

  runs.clear();
  prey.setPosition({120, 0});
  launch(Trap);
  // The first hit is the trap's own, on the fighter standing over it. Then action 3 lays a Slam,
  // whose wider blast gets both.
  EXPECT_THAT(playOut(), ElementsAre(&passerBy, &passerBy, &prey));
}

// Object 8 is a mine and cannot be thrown, object 14 has no speed, and no row 99 exists.
TEST_F(SkillObjects, UnusableThrowsMakeNothingAndAnUnknownSideHitsNobody) {
  dummy(100);
  GameActionManager::GuideRunGameAction(field, json(R"([["throw_obj", 8, 0, 0, 500, 0, 1, 100],
      ["throw_obj", 14, 0, 0, 500, 0, 1, 100], ["skill_object", 99]])"));
  EXPECT_THAT(objects.objects(), IsEmpty());
  EXPECT_EQ(engine::diagnostics::take().size(), 1u);

  // The 2 stands where the throws above have a 1 for the side. The dart is made and flies, but
  // passes the dummy at 100.
  GameActionManager::GuideRunGameAction(field, json(R"(["throw_obj", 6, 0, 0, 100, 0, 2, 100])"));
  EXPECT_EQ(objects.objects().size(), 1u);
  EXPECT_THAT(playOut(), IsEmpty());
}

// One object of each of five kinds is removed before a frame is played. Neither their blasts nor
// their looks may turn up in the second that follows.
TEST_F(SkillObjects, AResetRemovesAllWithoutTheirBlasts) {
  dummy(0);
  for (const Object object : {Pass, Slam, Walker, Chain, Trap}) launch(object);
  objects.Reset();
  driver.run(1s);
  EXPECT_THAT(runs, IsEmpty());
  for (const LayerTier tier : {LayerTier::Skill, LayerTier::EffectBack, LayerTier::EffectFront}) {
    EXPECT_THAT(driver.layer().tier(tier)->children(), IsEmpty());
  }
  launch(Trap);
  // Ids count on after a reset: the five before took 0 to 4, so an old id never points at a new
  // object.
  EXPECT_EQ(objects.objects().begin()->first, 5u);
}

}  // namespace
