/*
 * Checks how the manager creates, finds, updates and removes fighters, and how queued events,
 * skill objects and player commands reach them. The fixture puts fighters on the field, step lets
 * the manager run a frame, and runs collects the actions carried out. Removal, queued events and
 * commands take effect in a frame and not in the call, so those tests step between an order and
 * its check. TestEvent gives an event a body of its own, which lets a test change the lists while
 * a frame is walking through them.
 */
#include <fmt/format.h>

#include "battle/flow/events/game_action_manager.h"
#include "common/scene_control.h"
#include "fighters_fixture.h"
#include "fx/spine_cache.h"

namespace {

using enum AbilityType;
using engine::Vec2;
using engine::Weak;
using simple::mem_ostream;
using testing::ElementsAre;
using testing::IsEmpty;

/// Does something when it is run, and can be launched.
struct TestEvent : LaunchEvent {
  [[nodiscard]] std::unique_ptr<GameEvent> Clone() const override { return std::make_unique<TestEvent>(*this); }
  void Run(GameMode* /*mode*/) override {
    if (onRun) onRun();
  }

  std::function<void()> onRun;
};

// Each call stores its event under the same id, 50, and queues it at once. A second call replaces
// what is stored, so the first character's queue must already hold its own event by then.
void queueOn(Character& character, std::function<void()> onRun) {
  constexpr int kActionId = 50;
  auto event = std::make_unique<TestEvent>();
  event->onRun = std::move(onRun);
  GameEventList events;
  events.push_back(std::move(event));
  GameActionManager::getInstancePtr()->storeAction(kActionId, std::move(events));
  character.AddActionEvent(kActionId, 0, nullptr, false);
}

TEST_F(Fighters, TheLaterRowOfAnIdIsFoundWhileItsGroupKeepsBoth) {
  const auto row = [](int id, int group, std::string_view name) {
    return fmt::format("{},{},{},1,0,1,0,1,kid_,0,100,40,1,170,80,190,,character/jun,,,,,,\n", id, group, name);
  };
  // Three heading lines come before the rows. Id 9 occurs twice: the lookup gives the later row,
  // while the group still lists both.
  const std::string file = "a\nb\nc\n" + row(9, 1, "Old") + row(4, 1, "Low") + row(9, 1, "New") + row(5, 2, "Far");
  ASSERT_TRUE(manager.LoadData([&file](std::string_view) { return std::optional{file}; }));
  EXPECT_EQ(manager.GetData(9)->name, "New");
  EXPECT_EQ(manager.GetData(kRock), nullptr);

  std::vector<const DataCharacter*> rows{manager.GetData(5)};
  // Rows are added to what the list already holds, here the one of group 2, and the whole is put
  // in order of id: 4, 5, 9, 9. The two with id 9 keep the order of the file.
  manager.GetGroupCharData(1, rows);
  std::string names;
  for (const DataCharacter* each : rows) names += each->name;
  EXPECT_EQ(names, "LowFarOldNew");
}

// Life

TEST_F(Fighters, CreationNeedsARowWithASideAndFiguresJoinNoTeam) {
  for (const int id : {kSideless, 99}) {
    EXPECT_EQ(manager.CreateCharacter(mode, id, 1, nullptr, true, true), nullptr);
    EXPECT_EQ(manager.CreateLobbyCharacter(mode, id, 1), nullptr);
  }
  EXPECT_THAT(manager.battleMap(), IsEmpty());

  Character& figure = place(manager.CreateTempCharacter(&card(kPaper, 2)));
  EXPECT_EQ(figure.maxHp(), 2000);
  EXPECT_EQ(manager.GetPlayer(figure.instanceId()), &figure);
  EXPECT_THAT(manager.players(), IsEmpty());
  EXPECT_EQ(enemy(kRock).GetType(), FighterSide::Enemy);
}

TEST_F(Fighters, ARemovedFighterStaysUntilTheNextFrameThatRuns) {
  const Weak<Character> fighter = &player();
  manager.RemoveCharacter(fighter->instanceId());
  manager.RemoveCharacter(999);
  // Neither a frame without time nor one behind a closed gate carries out the removal, and the
  // unknown id 999 is ignored. The weak pointer turns null when the fighter is really destroyed.
  manager.update(0);
  manager.updateGate = false;
  step();
  EXPECT_THAT(manager.players(), ElementsAre(fighter.get()));

  manager.updateGate = true;
  step();
  EXPECT_EQ(fighter.get(), nullptr);
  EXPECT_THAT(manager.players(), IsEmpty());
}

TEST_F(Fighters, ACharacterThatGoesInAnyWayLeavesEveryList) {
  Character& vip = place(manager.CreateVipCharacter(mode, kRock, 1));
  Character& gladiator = place(manager.CreateArenaCharacter(mode, kRock, 1, false));
  gladiator.ActionBuff(Charm, 0);
  gladiator.ActionShield(Guard);
  step();
  // Both lists must hold the fighter first, or their being empty at the end would prove nothing.
  ASSERT_THAT(manager.arenaList(1), ElementsAre(&gladiator));
  ASSERT_THAT(manager.charmedList(), ElementsAre(&gladiator));

  manager.CreateCharacter(mode, kPunk, 1, nullptr, false, true);  // Nobody adds it to the scene.
  vip.removeFromParent();
  gladiator.removeFromParent();
  driver.step();
  step();
  for (const auto* map : {&manager.battleMap(), &manager.playerMap(), &manager.enemyMap(), &manager.vipMap()}) {
    EXPECT_THAT(*map, IsEmpty());
  }
  for (const auto* list : {&manager.players(), &manager.enemies(), &manager.charmedList(), &manager.arenaList(1)}) {
    EXPECT_THAT(*list, IsEmpty());
  }
}

TEST_F(Fighters, TheFrameSurvivesEventsThatClearTheStageOrEraseLobbyFigures) {
  // The first event empties the stage in the middle of the frame's walk over the fighters, so the
  // walk must not go on to the enemy, whose event would fail the test.
  queueOn(player(), [this] { manager.StageClear(); });
  queueOn(enemy(), [] { ADD_FAILURE() << "it is gone"; });
  step();
  EXPECT_THAT(manager.battleMap(), IsEmpty());

  std::array<Character*, 3> figures{};
  for (Character*& figure : figures) figure = &place(manager.CreateLobbyCharacter(mode, kRock, 2, true));
  EXPECT_EQ(figures[0]->cardId(), figures[0]->instanceId());
  // The figure whose event is running erases itself and the next one. The walk has to step over
  // both and still reach the third, whose action is the single one recorded.
  queueOn(*figures[0], [&] { manager.StageCharRemove({figures[0], figures[1]}); });
  for (Character* figure : {figures[1], figures[2]}) figure->AddActionEvent(kAction, 0, nullptr, false);
  manager.updatelobby(0.25F);
  ASSERT_EQ(runs.size(), 1U);
  EXPECT_EQ(runs[0].owner, figures[2]);
  EXPECT_EQ(manager.lobbyMap().size(), 1U);
}

TEST_F(Fighters, TheLastFigureOfACharacterTakesItsSkeletonOutOfTheLobbysCache) {
  SceneControl::m_CurrSceneType = SceneType::Lobby;
  const InstanceId first = place(manager.CreateTempCharacter(kRock, 1)).instanceId();
  const InstanceId second = place(manager.CreateTempCharacter(kRock, 1)).instanceId();
  for (const InstanceId id : {first, second}) {
    manager.RemoveCharacter(id);
    step();
    // Two figures share one skeleton: it stays loaded after the first has gone and leaves the
    // cache with the second.
    EXPECT_EQ(NSpineCache::getInstancePtr()->isLoaded("character/jun"), id == first);
  }
}

TEST_F(Fighters, OnlyBossesOutliveTheCallForTheRestToFall) {
  const Character& punk = enemy();
  Character& boss = enemy();
  boss.ani().SetBossGrade(kSemiBossGrade);
  manager.StageEnemyAllDie(false);
  step();
  EXPECT_TRUE(punk.isDead());
  EXPECT_TRUE(manager.IsLiveSemiBoss());
  manager.StageEnemyAllDie(true);
  step();
  EXPECT_FALSE(manager.IsLiveSemiBoss());
}

// Events

TEST_F(Fighters, QueuedEventsRunOnceAlsoOnTheFrozenButNeverMoveAVip) {
  Character& frozen = player();
  Character& vip = place(manager.CreateVipCharacter(mode, kRock, 1));
  frozen.ActionBuff(Rally, 0);
  frozen.ani().SetMatrixTime(0);
  frozen.hitPoint = {7, 8};
  // The power of 12.9 is recorded as 12, and the place is the fighter's hitPoint. Eight steps must
  // not repeat an event, and a matrix time of 0 must not hold one back, although it stops the buff
  // from ageing.
  frozen.AddActionEvent(kEndAction, 12.9F, nullptr, false);
  frozen.AddActionEvent(kAction, 5, nullptr, false);
  vip.AddActionEvent(kAction, 5, nullptr, false);
  step(8);

  using testing::FieldsAre;
  EXPECT_THAT(runs,
              ElementsAre(FieldsAre(kEndAction, &frozen, 12, Vec2{7, 8}), FieldsAre(kAction, &frozen, 5, Vec2{7, 8})));
  EXPECT_GT(frozen.GetAbility(AtkMax), 200) << "its buff has not aged";
}

TEST_F(Fighters, ASkillHasItsFollowUpsEventsEvenWhenTheyLeadBackToIt) {
  Character& fighter = player(kRock, {30, 40});
  EXPECT_EQ(fighter.GetGameAction(1, true), nullptr);
  ASSERT_NE(fighter.GetGameAction(2, true), nullptr);
  // Collecting the events of skill 2 follows its follow-ups and has to stop where they return to
  // it, so the end action runs once. It happens at the fighter's own position, with a power of at
  // least 100 although the numbers passed are 0.
  EXPECT_TRUE(fighter.ActionListRun(*fighter.GetGameAction(2, true), true, 0, 0));
  EXPECT_THAT(runs, ElementsAre(testing::FieldsAre(kEndAction, &fighter, testing::Ge(100), Vec2{30, 40})));
}

TEST_F(Fighters, FollowUpsThatLeadBackEndTheAttackAtTheRepeat) {
  Character& fighter = player();
  step();
  fighter.ai().CmdAttack(kFirstSkillSlot);
  std::vector<AiState> states;
  // Sixteen quarters make four seconds, enough for both skills to end. Index 6 is the sample at
  // 1.75 seconds, when the first skill is over and the second is playing.
  for (int quarter = 0; quarter < 16; ++quarter) {
    step();
    for (int frame = 0; frame < 15; ++frame) driver.step();  // The skeleton's clock.
    states.push_back(fighter.ai().currentState());
  }
  // Each of the two skills plays for a little over a second; then the fighter, who sees nobody, stands.
  EXPECT_EQ(states[6], AiState::Attack) << "the follow-up plays";
  EXPECT_EQ(states.back(), AiState::Idle);
}

TEST_F(Fighters, SkillObjectsAreAimedAndLaid) {
  constexpr int kBall = 1, kBomb = 2, kMine = 3, kSnack = 4;
  const auto launch = [](Character& thrower, int objectId) {
    GameEventList events;
    auto& event = static_cast<TestEvent&>(*events.emplace_back(std::make_unique<TestEvent>()));
    event.objectId = objectId;
    EXPECT_FALSE(thrower.ActionListRun(events, true, 9, 0)) << "the object takes the place of the hit";
    EXPECT_EQ(event.oneShotActionId, 9);
    EXPECT_GE(event.power, 100);
    // Returned by value, because the list that owns the event dies with this call.
    return event;
  };
  Character& brawler = player(kRock, {100, 0});
  EXPECT_EQ(launch(brawler, kBall).targetPoint, (Vec2{400, 0}));
  EXPECT_EQ(launch(player(kPaper), kBall).targetPoint, (Vec2{100, 0}));

  Character& punk = enemy(kPunk, {190, 120});
  brawler.ai().aggroTarget = punk.instanceId();
  const TestEvent ball = launch(brawler, kBall);
  // The ball flies its full 300 in the direction of the target and does not stop there: the punk
  // is (90, 120) away, a distance of 150, so the offset doubles to (180, 240) and ends at (280,
  // 240). The bomb lands on the target itself.
  EXPECT_NEAR(ball.targetPoint.distance({280, 240}), 0, 0.01);
  EXPECT_FLOAT_EQ(ball.arcScale, 0.3F);
  EXPECT_EQ(ball.targetSide, TargetSide::Enemies);
  EXPECT_GT(ball.startPoint.x, 100);
  EXPECT_GT(ball.heightOffset, 0);
  EXPECT_EQ(launch(brawler, kBomb).targetPoint, punk.position());

  // Turns the brawler to the left, which leaves its chosen target behind it; the bomb then goes to
  // an enemy in front.
  brawler.MoveArrow({0, 0});
  const Character& ahead = enemy(kPunk, {40, 0});
  EXPECT_EQ(launch(brawler, kBomb).targetPoint, ahead.position()) << "its own target is behind it";

  EXPECT_EQ(launch(brawler, kMine).startPoint, (Vec2{40, 10}));
  EXPECT_EQ(launch(brawler, kMine).targetSide, TargetSide::Enemies);
  EXPECT_EQ(launch(brawler, kSnack).targetSide, TargetSide::Players);
  EXPECT_EQ(launch(punk, kMine).targetSide, TargetSide::Players);
}

// Commands

TEST_F(Fighters, CommandsWaitForTheFrameAndPassTheFilter) {
  Character& first = player();
  Character& second = player();
  Character& vip = place(manager.CreateVipCharacter(mode, kRock, 1));
  const InstanceId target = enemy(kPunk, {500, 0}).instanceId();

  manager.commandFilter = [](PlayerCommand command) { return command != PlayerCommand::AllAggro; };
  // The call reports success because the target exists, yet the filter rejects the command and no
  // aim changes. An unknown command and an unknown fighter are passed over without harm to those
  // queued after them.
  EXPECT_TRUE(manager.AllplayerAggroTarget(target));
  manager.RunGameEvent(PlayerCommand{42});
  manager.RunGameEvent(PlayerCommand::Target, mem_ostream::of(InstanceId{999}, target));
  manager.RunGameEvent(PlayerCommand::Target, mem_ostream::of(first.instanceId(), target));
  manager.RunGameEvent(PlayerCommand::Move, mem_ostream::of(second.instanceId(), Vec2{-300, 0}));
  EXPECT_EQ(first.ai().aggroTarget, 0U);
  step();
  EXPECT_EQ(first.ai().aggroTarget, target);
  EXPECT_EQ(second.ai().aggroTarget, 0U);
  EXPECT_EQ(second.ai().currentState(), AiState::MovePos);

  manager.commandFilter = nullptr;
  EXPECT_FALSE(manager.AllplayerAggroTarget(999));
  EXPECT_TRUE(manager.AllplayerAggroTarget(target));
  // Unlike the commands above, this one has taken effect without a step. The VIP is left out.
  EXPECT_EQ(second.ai().aggroTarget, target);
  EXPECT_EQ(vip.ai().aggroTarget, 0U);
}

// Queries

TEST_F(Fighters, EveryFindKindSortsItsSideAndKeepsEqualsInOrder) {
  struct Numbers {
    float x, maxHp, hp, attack, defence;
  };
  const Numbers numbers[] = {{20, 100, 90, 300, 1}, {10, 1000, 500, 500, 1}, {30, 400, 40, 400, 0}};
  CharacterList allies;
  CharacterList foes;
  for (const Numbers& each : numbers) {
    for (Character* fighter : {allies.emplace_back(&player()), foes.emplace_back(&enemy())}) {
      fighter->setPositionX(each.x);
      fighter->SetAbility(MaxHp, each.maxHp);
      fighter->SetAbility(ThisHp, each.hp);
      fighter->SetAbility(AtkMax, each.attack);
      fighter->SetAbility(Def, each.defence);
    }
  }
  Character& seeker = place(manager.CreateVipCharacter(mode, kRock, 1));
  // Neither the ghost nor the enemy at x = 900 is in an expected list, so the search must leave
  // both out, even where it does not sort.
  enemy().ani().SetGhost(true);
  enemy(kPunk, {900, 0});

  // Unsorted, then the highest and the lowest first by distance, share of HP, HP, attack and defence.
  const std::string_view orders[] = {"012", "201", "102", "012", "210", "102", "201", "120", "021", "012", "201"};
  for (int kind = 0; kind < toInt(CHARACTER_FIND_TYPE::FindVip); ++kind) {
    CharacterList expected;
    // Kinds come in pairs, even for allies and odd for foes, and kind / 2 picks the order. Kind 7
    // gives order 3, foes by the highest share of HP: 90, 50 and 10 percent, thus 0, 1, 2. The
    // first two fighters have equal defence and stay 0 before 1 in both directions, so the sort
    // must be stable.
    for (const char index : orders[kind / 2]) expected.push_back((kind % 2 == 0 ? allies : foes)[index - '0']);
    EXPECT_EQ(manager.find(CHARACTER_FIND_TYPE{kind}, seeker), expected) << kind;
  }
  EXPECT_THAT(manager.find(CHARACTER_FIND_TYPE::FindVip, *foes[0]), ElementsAre(&seeker));
  EXPECT_THAT(manager.find(CHARACTER_FIND_TYPE{23}, seeker), IsEmpty());
  EXPECT_THAT(manager.find(CHARACTER_FIND_TYPE{-1}, seeker), IsEmpty());
}

TEST_F(Fighters, FoundTargetsAreCutToTheirCountAndNobodyIsTheIdZero) {
  using enum CHARACTER_FIND_TYPE;
  Character& seeker = player();
  const InstanceId second = player().instanceId();
  const InstanceId third = player().instanceId();
  const auto found = [&seeker](CHARACTER_FIND_TYPE kind, int max, bool includeSelf) {
    seeker.ActionFindTarget(kind, max, includeSelf);
    return seeker.foundTargets;
  };
  // A count of 0 sets no limit. The seeker comes last, so a cut to one keeps another ally, and an
  // empty result is a single 0 instead of an empty list.
  EXPECT_THAT(found(FindAlly, 0, true), ElementsAre(second, third, seeker.instanceId()));
  EXPECT_THAT(found(FindAlly, 0, false), ElementsAre(second, third));
  EXPECT_THAT(found(FindAlly, 1, true), ElementsAre(second));
  EXPECT_THAT(found(FindEnemy, 0, true), ElementsAre(0));
  const InstanceId punk = enemy().instanceId();
  EXPECT_THAT(found(FindEnemy, 0, true), ElementsAre(punk));
}

TEST_F(Fighters, SearchesByPlaceKeepTheirEdges) {
  using Manager = CharacterManager;
  Character* right = &enemy(kPunk, {100, 0});
  Character* left = &enemy(kPunk, {-100, 0});
  Character* above = &enemy(kPunk, {4, 60});
  const CharacterList& all = manager.enemies();
  CharacterList found;
  const auto take = [&found] { return std::exchange(found, {}); };

  EXPECT_EQ(Manager::FindDis(Vec2{}, 500, all), above);
  EXPECT_EQ(Manager::FindDis(*above, 500, all), right);
  EXPECT_EQ(Manager::FindDisYPos(Vec2{}, 101, 59, all), right) << "the first of equals";
  // From a bare point the edge is outside: a reach of 100 misses the punk at 100. From a fighter
  // it is inside: 200 reaches the one exactly 200 away and 199 does not.
  EXPECT_EQ(Manager::FindDisYPos(Vec2{}, 100, 59, all), nullptr);
  EXPECT_EQ(Manager::FindDisYPos(*left, 200, 0, all), right);
  EXPECT_EQ(Manager::FindDisYPos(*left, 199, 0, all), nullptr);

  Manager::FindDis({}, 100, all, found);
  EXPECT_THAT(take(), ElementsAre(above));
  Manager::FindDis(true, {}, 500, all, found);
  // The punk at x = 4 counts as left here and as right further down, since its body reaches across
  // the line.
  EXPECT_THAT(take(), ElementsAre(left, above));
  Manager::FindDisYPos({}, 60, 59, all, found);
  EXPECT_THAT(take(), ElementsAre(right, left)) << "half a body counts";
  Manager::FindDisYPos(false, {}, 60, 60, all, found);
  EXPECT_THAT(take(), ElementsAre(right, above));
  Manager::FindDisY_HeightPos({}, 60, 60, 160, all, found);
  EXPECT_THAT(take(), ElementsAre(above));

  float min = 0;
  float max = 0;
  EXPECT_FALSE(manager.GetCharposXMinMax(min, max));
  player(kRock, {-250, 10});
  Character& lower = player(kRock, {-240, -10});
  EXPECT_TRUE(manager.GetCharposXMinMax(min, max));
  // The range takes in both sides, so the maximum of 100 is an enemy's place; without players the
  // call returned false although enemies stood there.
  EXPECT_EQ(std::pair(min, max), std::pair(-250.0F, 100.0F));

  Vec2 finger{-250, 60};
  // The finger is on both players, and the one with the lower y wins.
  EXPECT_EQ(manager.TouchPlayer(finger), &lower);
  finger = {90, 50};
  EXPECT_EQ(manager.TouchTarget(finger), right);
}

TEST_F(Fighters, ASidesHpIsTheWholePointsOfThoseWhoCount) {
  for (int fighter = 0; fighter < 3; ++fighter) player().SetAbility(ThisHp, 10.7F);
  manager.players().back()->counted = false;
  // Each fighter's 10.7 is cut to 10 before adding, and the last one is not counted: 10 + 10 = 20,
  // where adding first would give 21.
  EXPECT_EQ(CharacterManager::GetHpCharacters(manager.players()), 20);
}

}  // namespace
