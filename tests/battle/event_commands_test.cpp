/*
 * Checks battle commands, which are JSON arrays with the name first, from parsing to their effect
 * on a field. The first tests build events through GameActionManager::SetEvent and compare the
 * members that parsing filled in. The tests on EventCommands go further: run() builds an event,
 * gives it the strength and attack data of a hit, sets its owner and runs it. Moves, area hits and
 * the like need time to take effect, so the driver is stepped before their results are read.
 * Targets found by one command stay on the fighter for a later one, so the order of the commands
 * in a test matters.
 */
#include <iterator>
#include <set>
#include <stdexcept>

#include "bare_mode.h"
#include "battle/flow/events/control_events.h"
#include "battle/flow/events/damage_events.h"
#include "battle/flow/events/effect_events.h"
#include "battle/flow/events/event_registry.h"
#include "battle/flow/events/game_action_manager.h"
#include "battle/flow/events/move_events.h"
#include "battle/flow/events/spawn_events.h"
#include "common/game_share.h"
#include "data/spawn_groups.h"
#include "engine/core/diagnostics.h"
#include "engine/render/particle_system.h"
#include "events/layer_event_mgr.h"
#include "fighters_fixture.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "support/json.h"

using engine::Vec2;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Throws when the command builds no event, or one of another kind.
template <class Kind>
Kind parse(std::string_view command) {
  // SetEvent gives null for a command it cannot read, and the cast throws std::bad_cast for an
  // event of another kind, so either case fails the calling test. The clone is a temporary that
  // lives until the return value has been copied from it. Since the result comes from Clone(), the
  // tests below also notice a member that cloning loses.
  const auto event = GameActionManager::SetEvent(json(command));
  if (!event) throw std::invalid_argument{std::string{command}};
  return dynamic_cast<Kind&>(*event->Clone());
}

TEST(EventParsing, AMalformedCommandBuildsNothing) {
  // Each entry breaks one rule: the command must be an array, its first element a known name in
  // the exact case ("Damage" is refused), and its arguments must have the right type and range.
  // 1e12, for instance, is far beyond a 32-bit integer.
  for (const char* command :
       {R"("damage")", R"({"damage": 5})", "[]", "[7]", R"(["Damage", 5])", R"(["damage", "much"])", R"(["Buff", -1])",
        R"(["move", 1, 2, [3]])", R"(["text", {"a": 1}])", R"(["RePosition", [1, 2], 3])",
        R"(["RePosition", [1, "2"]])", R"(["move", 1e12, 0])"}) {
    EXPECT_FALSE(GameActionManager::SetEvent(json(command))) << command;
  }
}

TEST(EventParsing, SpawnsReadTheirArgumentsByPosition) {
  // Coordinates of a spawn are cut toward zero, so -200.9 becomes -200 and not -201. The command
  // stops after the target, which leaves the AI key empty and the boss grade 0.
  const auto npc = parse<EventSpawnNpc>(R"(["spawn_npc", 3001, 2, 10, -200.9, 300, 150, 310])");
  EXPECT_EQ(std::tie(npc.characterId, npc.attribute, npc.grade, npc.position, npc.target, npc.aiKey, npc.bossGrade),
            std::tuple(3001, Attribute{2}, 10, Vec2{-200, 300}, Vec2{150, 310}, "", 0));

  const auto boss = parse<EventSpawnNpcLv>(R"(["spawn_npc_lv", 1, 2, 3, 4, 5, 6, 7, 8, "in", "boss", 100])");
  EXPECT_EQ(std::tie(boss.grade, boss.level, boss.position, boss.entranceKey, boss.aiKey, boss.bossGrade),
            std::tuple(3, 4, Vec2{5, 6}, "in", "boss", 100));

  // The group id precedes the character id here, and a further number stands between the character
  // and the grade, so the positions differ from those of spawn_npc.
  const auto gang = parse<EventSpawnNpcGroup>(R"(["spawn_npc_group", 1, 2, 0, 4, 5, 6, 7, 8, 9, "", "tank"])");
  EXPECT_EQ(
      std::tie(gang.groupId, gang.characterId, gang.grade, gang.level, gang.offset, gang.targetOffset, gang.aiKey),
      std::tuple(1, 2, 4, 5, Vec2{6, 7}, Vec2{8, 9}, "tank"));

  // Hero spawns start with the position, unlike the NPC spawns, which start with the character: 1,
  // 2 is the place and 3 the character.
  const auto hero = parse<EventSpawnHeroLevel>(R"(["spawn_hero_lv", 1, 2, 3, 4, 5, 1])");
  EXPECT_EQ(std::tie(hero.characterId, hero.grade, hero.level, hero.attribute), std::tuple(3, 4, 5, Attribute{1}));

  // The -1 in the last place is read as kNoCharacter, so a slot can be named without a character.
  const auto duelist = parse<EventSpawnArenaHero>(R"(["spawn_arena_hero", 1, 2, true, 2, -1])");
  EXPECT_EQ(std::tie(duelist.playerSide, duelist.arenaSlot, duelist.characterId), std::tuple(true, 2, kNoCharacter));

  // An AI key keeps its first 31 characters and loses the rest without an error, so two long keys
  // that differ later would become the same.
  const auto vip = parse<EventSpawnVip>(R"(["spawn_vip", 1, 2, 3, 4, true, "a key that is longer than any field"])");
  EXPECT_EQ(std::tie(vip.ghost, vip.aiKey), std::tuple(true, "a key that is longer than any f"));

  // This command takes a list of points, one for each pair, and cuts their coordinates to whole
  // numbers as spawns do: 3.7 becomes 3.
  EXPECT_THAT(parse<EventPlayerPosition>(R"(["RePosition", [1, 2], [3.7, 4]])").points,
              ElementsAre(Vec2{1, 2}, Vec2{3, 4}));
}

TEST(EventParsing, OptionalArgumentsEndAtTheFirstEmptyOne) {
  // A missing scale leaves the default of 0.65, which SpawnsPutFightersOnTheField later finds on
  // the spawned soldier.
  EXPECT_EQ(parse<EventSpawnSoldier>(R"(["spawn_soldier", 1, 2, true, 3])").scale, 0.65f);
  // An empty list in the place of an optional number counts as no argument, so the default stays
  // and the command is still valid.
  EXPECT_EQ(parse<EventMoveTurn>(R"(["movePosTurn", 1, 2, []])").heightFactor, -0.3f);
  // The null ends the reading, so the 2 behind it is not taken as a scale. Arguments cannot be
  // skipped with null to reach a later one.
  EXPECT_EQ(parse<EventCharEffect>(R"(["charEffect", "fx", true, null, 2])").scale, Vec2{});
  EXPECT_EQ(parse<EventSkillObject>(R"(["skill_object", 2001, 100, 50, 80])").power, 80);

  // The second power, 120, replaces the first, 80, when it is given. What follows the last known
  // argument is ignored, even if its type would not fit.
  const auto stronger = parse<EventSkillObject>(R"(["skill_object", 2001, 100, 50, 80, 9001, 120, "surplus"])");
  EXPECT_EQ(std::tie(stronger.extraActionId, stronger.power), std::tuple(9001u, 120));

  // A throw keeps the fraction of its target point, 300.5, where a spawn would cut it to 300.
  const auto shot = parse<EventThrow>(R"(["throw_obj", 2001, 0, 0, 300.5, 0, 1, 50, 20])");
  EXPECT_EQ(std::tie(shot.to, shot.targetSide, shot.power, shot.heightOffset),
            std::tuple(Vec2{300.5f, 0}, TargetSide::Enemies, 50, 20));
}

TEST(EventParsing, MovesHitsAndSceneCommandsReadTheirArgumentsByPosition) {
  const auto hero = parse<EventSpawnHero>(R"(["spawn_hero", 1.9, 2, 3, 4, "key"])");
  EXPECT_EQ(std::tie(hero.position, hero.characterId, hero.grade, hero.aiKey), std::tuple(Vec2{1, 2}, 3, 4, "key"));
  // Map names hold 127 characters at most; the 140 given here are shortened, not refused.
  EXPECT_EQ(parse<EventChangeMap>(fmt::format(R"(["ChangeMap", "{}"])", std::string(140, 'm'))).mapName.size(), 127u);
  EXPECT_EQ(parse<EventArenaAion>(R"(["arena_hero_ai_on", 1])").arenaSlot, 1);
  EXPECT_EQ(parse<EventText>(R"(["text", "Hold the gate!"])").text, "Hold the gate!");

  // A knock back is cut to whole units, while a percentage such as the 50.5 of damagethru below
  // keeps its fraction.
  EXPECT_EQ(parse<EventNuckBack>(R"(["nuck_back", 30.7])").distance, 30);
  // Without a duration the move takes 0 seconds; the next line shows that a third number sets it.
  const auto step = parse<EventMove>(R"(["move", 5, -6])");
  EXPECT_EQ(std::tie(step.offset, step.duration), std::tuple(Vec2{5, -6}, 0.f));
  EXPECT_EQ(parse<EventMove>(R"(["move", 5, -6, 0.5])").duration, 0.5f);
  const auto jump = parse<EventJump>(R"(["moveJump", 100, 0.5, 40])");
  EXPECT_EQ(std::tie(jump.distance, jump.duration, jump.height), std::tuple(100.f, 0.5f, 40.f));
  const auto dash = parse<EventMoveTarget>(R"(["moveTarget", 0.25, 50])");
  EXPECT_EQ(std::tie(dash.duration, dash.distance), std::tuple(0.25f, 50.f));
  const auto approach = parse<EventMoveAttacker>(R"(["movePosAttacker", 0.25, 50])");
  // The manner is optional and 0 by default. MovesEndWhereTheyShould runs manners 0, 1 and 3 and
  // shows how they change the end point.
  EXPECT_EQ(std::tie(approach.duration, approach.amount, approach.manner), std::tuple(0.25f, 50.f, 0));
  EXPECT_EQ(parse<EventMoveAttacker>(R"(["movePosAttacker", 0.25, 50, 2])").manner, 2);
  EXPECT_EQ(parse<EventMoveIn>(R"(["moveIn", 0.5])").duration, 0.5f);
  EXPECT_EQ(parse<EventMoveOut>(R"(["moveOut", 0.75])").duration, 0.75f);
  const auto march = parse<EventMoveAllPlayer>(R"(["moveAll", true, 400.9, 250])");
  EXPECT_EQ(std::tie(march.spread, march.destination), std::tuple(true, Vec2{400, 250}));
  // With the down time alone, flight time, distance and height stay 0, so the fighter falls where
  // it stands.
  const auto fall = parse<EventKnockDown>(R"(["knock_down", 1.5])");
  EXPECT_EQ(std::tie(fall.downTime, fall.flightTime, fall.distance, fall.height), std::tuple(1.5f, 0.f, 0.f, 0.f));
  const auto flight = parse<EventKnockDown>(R"(["knock_down", 1.5, 0.4, 60, 20])");
  EXPECT_EQ(std::tie(flight.flightTime, flight.distance, flight.height), std::tuple(0.4f, 60.f, 20.f));

  EXPECT_EQ(parse<EventDamageThru>(R"(["damagethru", 50.5])").percent, 50.5f);
  const auto area = parse<EventDamageRect>(R"(["damageRect", 100, 150, 40, 9])");
  EXPECT_EQ(std::tie(area.percent, area.halfWidth, area.halfHeight, area.hitActionId),
            std::tuple(100.f, 150.f, 40.f, 9));
  const auto order = parse<EventTypeAttack>(R"(["typeAttack", 3001, 2])");
  EXPECT_EQ(std::tie(order.characterId, order.slot), std::tuple(3001, 2));
}

TEST(StoredActions, TheLastOfAnIdStandsWithoutItsUnknownCommands) {
  GameActionManager actions;
  // Both actions have id 7 and the second replaces the first as a whole: index 0 is then "heal",
  // and nothing of "damage" or "Dead" is left at index 1.
  EXPECT_TRUE(actions.CreateGameAction(json(R"([7, ["damage", 100], ["Dead"]])")));
  // The unknown "dance" is dropped without leaving a gap, so "heal" moves up to index 0, and the
  // action still counts as created.
  EXPECT_TRUE(actions.CreateGameAction(json(R"([7, ["dance"], ["heal", 50]])")));
  // An id without commands is refused, and the refusal leaves the stored action 7 as it was.
  EXPECT_FALSE(actions.CreateGameAction(json("[7]")));
  EXPECT_EQ(actions.FindGameAction(7, 0)->name, "heal");
  EXPECT_FALSE(actions.FindGameAction(7, 1));
  EXPECT_FALSE(actions.FindGameAction(8, 0));
}

/// Notes the calls that only a stage would answer.
struct SceneSpy : BareMode {
  using BareMode::BareMode;
  void FadeOut() override { calls.emplace_back("fade"); }
  void ChangeMap(std::string_view name) override { calls.emplace_back(name); }
  // The flag becomes part of the note, so a test that expects "wave" also checks that the enemies
  // were to be removed.
  void UiNextWave(bool removeEnemies) override { calls.emplace_back(removeEnemies ? "wave" : "?"); }

  std::vector<std::string> calls;
};

class EventCommands : public Fighters {
 protected:
  /// Runs a command as an attack of strength 200 would.
  void run(std::string_view command, Character* owner = nullptr, bool critical = false, Vec2 point = {}) {
    // The assertion below leaves this helper but not the calling test, which goes on to its own
    // expectations.
    const auto event = GameActionManager::SetEvent(json(command));
    ASSERT_TRUE(event) << command;
    event->damage = 200;
    event->critical = critical;
    event->attackData = hero.attackData;
    // The cast is unchecked and relies on IsMovePos() being true for nothing but kinds derived
    // from EventMovePos. For other events the point is dropped.
    if (event->IsMovePos()) static_cast<EventMovePos&>(*event).point = point;
    // Owner, strength and attack data must all be set before Run, which takes no more than the
    // field. The attack data is the hero's even when the owner is someone else.
    event->SetCharacter(owner);
    event->Run(field);
  }

  engine::Ref<SceneSpy> field = engine::make<SceneSpy>(driver.layer());
  Character& hero = player();
};

TEST_F(EventCommands, EveryCommandStandsMissingArgumentsAndNeedsNeitherOwnerNorMode) {
  // The exact count makes a command that is added or lost show up here; whoever changes the
  // registry must change this number as well.
  EXPECT_EQ(eventRegistry().size(), 96u);
  for (const auto& [name, factory] : eventRegistry()) {
    // The command consists of its name alone, so every factory has to cope with having no
    // arguments at all.
    const auto event = GameActionManager::SetEvent(json(fmt::format(R"(["{}"])", name)));
    ASSERT_TRUE(event) << name;
    const auto clone = event->Clone();
    EXPECT_EQ(clone->name, name);
    // typeid gives the run-time type through these references, so a class that inherits Clone()
    // from its parent without overriding it fails here.
    const GameEvent& copy = *clone;
    const GameEvent& original = *event;
    EXPECT_EQ(typeid(copy), typeid(original)) << name;
    EXPECT_EQ(event->IsOnly(), name == "skill_object" || name == "damageRect" || name == "Teleport") << name;
    // Runs the clone without a field, and no owner has been set either, so each event must check
    // both before using them.
    clone->Run(nullptr);
  }
  EXPECT_EQ(hero.hp(), hero.maxHp());
}

TEST_F(EventCommands, ScriptsRunWhatTheyCanInOrder) {
  GameActionManager::GuideRunGameAction(field, json(R"(["FadeOut"])"));
  // A guide script may be one command, as above, or a list of them. The unknown name and the bare
  // 5 are passed over, and the commands after them still run.
  GameActionManager::GuideRunGameAction(field, json(R"([["ChangeMap", "gym"], ["dance"], 5, ["UiNextWave"]])"));
  EXPECT_TRUE(GameActionManager::RunGameAction(field, "['ChangeMap', 'roof']"));
  // Text must have its bracket directly before the quoted name and a closing bracket at the end,
  // and the argument may not be a list. The call reports false for each of these, and "yard" is
  // missing from the notes below, so nothing of them ran.
  for (const char* text : {"", "[ 'FadeOut']", "['ChangeMap', 'yard'", "'FadeOut'", "['ChangeMap', ['yard']]"}) {
    EXPECT_FALSE(GameActionManager::RunGameAction(field, text)) << text;
  }
  EXPECT_THAT(field->calls, ElementsAre("fade", "gym", "wave", "roof"));
}

TEST_F(EventCommands, ALimitTimerWithoutAPlayManagerShowsNoClock) {
  int heard = 0;
  LayerEventMgr::AddLayerEventFun(nullptr, EventId::LimitTimerStarted, [&heard](simple::mem_istream&) { ++heard; });
  run(R"(["LimitTimer", true, 5])");
  driver.run(0.5s);
  EXPECT_EQ(heard, 0);
  // Raises the event by hand to prove that the listener works; without this the zero above could
  // also mean that it was never connected.
  LayerEventMgr::RunLayerEvent(EventId::LimitTimerStarted);
  driver.run(0.5s);
  EXPECT_EQ(heard, 1) << "the clock is heard when there is one";
  // The listener holds a reference to the local counter, so it has to go before the test returns.
  // The null pointer is the same key it was added under.
  LayerEventMgr::RemoveLayerEvent(nullptr);
}

TEST_F(EventCommands, DamageIsAShareOfTheHit) {
  struct Case {
    const char* command;
    bool critical;
    DamageType shown;
    float amount;
  };
  // Both fighters are rock, and the victim's defence halves a hit.
  const Case kCases[] = {{R"(["damage", 150])", false, DamageType::Normal, 150},
                         {R"(["damage", 150])", true, DamageType::Critical, 150},
                         {R"(["damageLongDistance", 50])", true, DamageType::Critical, 50},
                         {R"(["damageChaos", 50])", false, DamageType::Normal, 50},
                         {R"(["damagethru", 50.5])", true, DamageType::Normal, 101}};
  // The hit of 200 is scaled by the percentage and then halved: 150 percent gives 300, then 150.
  // damagethru skips the defence, so 50.5 percent gives the full 101, and it shows as normal even
  // when critical. Being critical changes the bucket and not the amount.
  for (const auto& [command, critical, shown, amount] : kCases) {
    Character& victim = enemy(kRock);
    victim.SetAbility(AbilityType::Def, 100);
    run(command, &victim, critical);
    EXPECT_FLOAT_EQ(victim.hits.buckets[toIndex(shown)], amount) << command;
    // The sum over what is waiting equals the one bucket, so nothing was booked a second time
    // under another type.
    EXPECT_FLOAT_EQ(victim.hits.waiting(), amount) << command;
  }
}

TEST_F(EventCommands, ASearchServesTheNextCommandThatUsesItUp) {
  Character& friendly = player(kRock, {100, 0});
  // Starting at 500 of 1000 leaves room to heal and lets the later, larger heal run into the
  // maximum.
  for (Character* each : {&hero, &friendly}) each->SetAbility(AbilityType::ThisHp, 500);
  manager.CreateStageStatistics(true, hero.instanceId(), 0);

  run(R"(["FindTarget", 0, 0])", &hero);
  run(R"(["FindTarget", 23, 0])", &hero);
  // The effect leaves the found targets in place, so the heal after it still reaches them: 50
  // percent of 200 lifts the friend from 500 to 600 and passes the hero by.
  run(R"(["charEffect", "hit_skill", false])", &hero);
  run(R"(["heal", 50])", &hero);
  EXPECT_EQ(std::tuple(hero.hp(), friendly.hp()), std::tuple(500, 600));
  // The search is used up by now, so this heal goes to the owner. 1000 percent of 200 is 2000, but
  // the hero gains 500 and stops at the maximum.
  run(R"(["heal", 1000])", &hero);
  EXPECT_EQ(std::tuple(hero.hp(), friendly.hp()), std::tuple(1000, 600));
  // Healing counts as what was really restored, 100 for the friend and 500 for the hero, and all
  // of it is credited to the hero whose attack data the event carries.
  EXPECT_EQ(manager.statistics().at(hero.instanceId()).get(StatisticsColumn::Healed), 600);

  run(R"(["FindTarget", 1, 0])", &hero);
  run(R"(["Shield", 1])", &hero);
  EXPECT_FALSE(hero.IsShield()) << "a search that finds nobody must not fall back on the owner";
  // The first Shield used up the empty search, so this second one has no search before it and goes
  // to the owner.
  run(R"(["Shield", 1])", &hero);
  EXPECT_TRUE(hero.IsShield());
  run(R"(["Buff", 6])", &hero);
  step();
  EXPECT_EQ(hero.GetAffectData(AFFECT_TYPE::AtkRate), 25);
}

TEST_F(EventCommands, MovesEndWhereTheyShould) {
  Character& rival = enemy(kPunk, {300, 40});
  const Vec2 point{200, 0};
  struct Case {
    const char* command;
    std::vector<InstanceId> targets;
    Vec2 end;
    Vec2 start{};
  };
  // With the hero at 0 and the point at (200, 0), a knock back of 30 ends at -30, away from the
  // point; 25 percent of the way is 50; and a turn of 2 goes twice the way, to 400. Teleporting 80
  // short of the rival at 300 gives 220. The target id 0 belongs to nobody, so that teleport
  // leaves the hero in place.
  const Case kCases[] = {{R"(["move", 50, 10, 0.1])", {}, {50, 10}},
                         {R"(["nuck_back", 30])", {}, {-30, 0}},
                         {R"(["movePosAttacker", 0.1, 0])", {}, point},
                         {R"(["movePosAttacker", 0.1, 25, 1])", {}, {50, 0}},
                         {R"(["movePosAttacker", 0.1, 25, 3])", {}, {-700, 0}, {-700, 0}},
                         {R"(["movePosTurn", 0.1, 2])", {}, {400, 0}},
                         {R"(["moveTarget", 0.1, 0])", {}, {300, 40}},
                         {R"(["moveTarget", 0.1, 50])", {}, Vec2{300, 40}.normalized() * 50},
                         {R"(["Teleport", 100, 5])", {}, {100, 5}},
                         {R"(["Teleport", 100, 5])", {0}, {}},
                         {R"(["Teleport", 80, 0])", {rival.instanceId()}, {220, 40}},
                         {R"(["Teleport", 80, 0, true])", {rival.instanceId()}, {300, 40}},
                         {R"(["knock_down", 1, 0.1, -60, 20])", {}, {-60, 0}}};
  hero.ai().sightRange = 1000;
  for (const auto& [command, targets, end, start] : kCases) {
    hero.setPosition(start);
    hero.hitPoint = point;
    hero.foundTargets = targets;
    run(command, &hero, false, point);
    // The timed moves take 0.1 s, so after twice that they have ended and cannot run on into the
    // next case.
    driver.run(0.2s);
    EXPECT_LT(hero.position().distance(end), 0.01f) << command;
    EXPECT_THAT(hero.foundTargets, IsEmpty());
  }
  EXPECT_EQ(rival.position(), Vec2{});
}

TEST_F(EventCommands, AFighterMovedOutIsLeftAloneUntilItComesBack) {
  run(R"(["moveOut", 0.1])", &hero);
  driver.run(0.2s);
  const Vec2 away = hero.position();
  // The absolute value is taken because the fighter may leave on either side.
  EXPECT_EQ(std::abs(away.x), 1280);
  // While the fighter is out, neither a move nor a knock back may shift it, or moveIn would not
  // bring it back to the place it left.
  run(R"(["move", 50, 0, 0.1])", &hero);
  run(R"(["nuck_back", 30])", &hero, false, {100, 0});
  driver.run(0.2s);
  EXPECT_EQ(hero.position(), away);
  run(R"(["moveIn", 0.1])", &hero);
  driver.run(0.2s);
  EXPECT_EQ(hero.position(), Vec2{});
  EXPECT_FALSE(hero.ani().isMovedOut());
}

TEST_F(EventCommands, OrdersGoToTheAi) {
  Character& rival = enemy(kPunk, {300, 0});
  Character& brawler = enemy(kRock, {-300, 0});
  // The order names a character and not a fighter, so it reaches both rocks, on either side,
  // without an owner; the punk is left alone.
  run(fmt::format(R"(["typeAttack", {}, {}])", kRock, kFirstSkillSlot));
  EXPECT_EQ(std::tuple(hero.ai().pendingState(), brawler.ai().pendingState()),
            std::tuple(AiState::Attack, AiState::Attack));
  EXPECT_NE(rival.ai().pendingState(), AiState::Attack);

  run(R"(["moveJump", 100, 0.5, 40])", &hero);
  EXPECT_EQ(hero.ai().pendingState(), AiState::Jump);
  run(R"(["gethering"])", &hero, false, {200, 0});
  EXPECT_EQ(hero.ai().pendingState(), AiState::MovePos);
  // Unlike the orders above, which wait as the pending state, a knock down is the current state at
  // once, without a step in between.
  run(R"(["knock_down", 1])", &hero);
  EXPECT_EQ(hero.ai().currentState(), AiState::Down);
}

TEST_F(EventCommands, AFighterIsChangedTauntsAndDies) {
  Character& near = enemy(kPunk, {100, 0});
  Character& far = enemy(kPunk, {200, 0});
  for (const char* command :
       {R"(["Ability", "eABILITY_ATK_MIN", 500])", R"(["Ability", "eABILITY_LOOK", 7])",
        R"(["Ability", "eABILITY_ATK_LENGTH", 8])", R"(["Ability", "eABILITY_SUPER_ARMOR", 1])",
        R"(["Ability", "eABILITY_CHARISMA", 9])", R"(["FindTarget", 5, 0])", R"(["SetAggro", true])"}) {
    run(command, &hero);
  }
  // Raising the minimum attack to 500 pushes the maximum to 501, so the range between them never
  // becomes empty.
  EXPECT_EQ(hero.GetAbility(AbilityType::AtkMax), 501);
  EXPECT_EQ(std::tuple(hero.ai().sightRange, hero.GetAttackLength(), hero.ai().IsSuperArmor()), std::tuple(7, 8, true));
  EXPECT_EQ(hero.ai().aggroTarget, near.instanceId());
  EXPECT_EQ(far.ai().aggroTarget, hero.instanceId());

  run(R"(["Dead"])", &near);
  run(R"(["CharErase"])", &far);
  step();
  EXPECT_TRUE(near.isDead());
  // A dead fighter stays in the list for now, while an erased one is gone after a single step.
  EXPECT_THAT(manager.enemies(), ElementsAre(&near));

  run(R"(["GlobalGhost", true])");
  EXPECT_TRUE(hero.NotSearch());
}

TEST_F(EventCommands, SpawnsPutFightersOnTheField) {
  // Neither no character nor the unknown id 999 puts anyone on the field, so the one enemy counted
  // below is the punk.
  for (const int character : {kNoCharacter, 999, kPunk})
    run(fmt::format(R"(["spawn_soldier", 10, 20, false, {}])", character));
  run(R"(["spawn_arena_hero", 0, 0, false, 0, -1])");
  std::ignore = engine::diagnostics::take();
  ASSERT_EQ(manager.enemies().size(), 1u);
  EXPECT_EQ(manager.enemies().front()->scaleY(), 0.65f);

  DataSpawnGroup::getInstancePtr()->LoadData();
  const char* gang = R"(["spawn_npc_group", 1, 5, 0, 1, 1, 100, 50, 0, 0])";
  run(gang);
  hero.setPosition({412.7f, 98.2f});
  run(gang, &hero);
  ASSERT_EQ(manager.enemies().size(), 3u);
  // Without an owner the group stands by its offset (100, 50); with one it stands by the owner's
  // place, cut to (412, 98), instead. The difference is 412 - 100 = 312 and 98 - 50 = 48, and a
  // member's own place within the group cancels out.
  EXPECT_EQ(manager.enemies()[2]->position() - manager.enemies()[1]->position(), (Vec2{312, 48}));
  EXPECT_EQ(manager.enemies()[2]->spawnPoint, Vec2{}) << "the members of a group record no spawn point";
}

TEST_F(EventCommands, AnAreaHitsTheOpponentsWhoseBodiesReachIntoIt) {
  // A body reaches 40 to either side: 185 - 40 = 145 lies inside the half width of 150, while 195
  // - 40 = 155 does not. The third enemy is in line but 60 away in height, beyond the half height
  // of 40.
  Character& edge = enemy(kRock, {185, 0});
  Character& beside = enemy(kRock, {195, 0});
  Character& behind = enemy(kRock, {0, 60});
  run(R"(["damageRect", 100, 150, 40, 1])", &hero);
  step();
  EXPECT_LT(edge.hp(), 1000);
  EXPECT_EQ(std::tuple(beside.hp(), behind.hp(), hero.hp()), std::tuple(1000, 1000, 1000));
  ASSERT_EQ(runs.size(), 1u);
  // The hit action runs once for each fighter struck, with the victim and not the attacker as its
  // owner.
  EXPECT_EQ(runs.front().owner, &edge);
}

TEST_F(EventCommands, AnAreaCarriedByAHitFighterStrikesItWhenItsBodyReachesIn) {
  // The body reaches 40 to either side, so 190 units from the point is just inside a half width of 150.
  for (const auto& [x, inside] : {std::pair{190.f, true}, std::pair{191.f, false}}) {
    runs.clear();
    Character& victim = enemy(kRock, {x, 30});
    auto area = parse<EventDamageRect>(R"(["damageRect", 50, 150, 40, 1])");
    // With this off, the area tests its own fighter instead of the opponents. The victim at 190
    // still stands there in the second pass, where no run is expected, so others in the area are
    // left out.
    area.fromSource = false;
    area.damage = 200;
    area.critical = true;
    area.attackData = hero.attackData;
    area.SetCharacter(&victim);
    area.Run(field);
    EXPECT_EQ(victim.hits.buckets[toIndex(DamageType::Critical)] > 0, inside) << x;
    step();
    ASSERT_EQ(runs.size(), inside ? 1u : 0u) << x;
    if (inside) {
      // The hit action is handed the scaled damage, 50 percent of 200.
      EXPECT_EQ(std::tie(runs[0].owner, runs[0].damage), std::tuple(&victim, 100));
    }
  }
}

TEST_F(EventCommands, AUiEffectLandsInTheSamePlaceEveryTime) {
  CGameShare::getInstancePtr()->m_fLayerBackScale = 1.5f;
  auto event = parse<EventLayerUIEffect>(R"(["layerUiEffect", "hit_skill", 100, 200, 0, 2, 9, true])");
  event.Run(field);
  // Running the same event twice must not scale its position twice: y is 200 * 1.5 = 300 both
  // times, where a value written back would give 450. x is not scaled.
  event.Run(field);
  run(R"(["layerUiEffect", "hit_skill", 0, 0, 0, 0, 15])");

  const auto& effects = driver.layer().tier(LayerTier::Popup)->children();
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[1]->position(), (Vec2{100, 300}));
  // A scale of 0 stands for 1, while the 2 is used as given.
  EXPECT_EQ(std::tuple(effects[1]->scaleX(), effects[1]->scaleY()), std::tuple(1, 2));
}

TEST_F(EventCommands, AFieldEffectFillsTheScreenOnlyFromAScript) {
  CGameShare::getInstancePtr()->m_fLayerBackScale = 1.5f;
  NEffectMgr::getInstancePtr()->setLayer(&driver.layer());
  const auto shown = [this] {
    std::set<const engine::Node*> effects;
    for (std::size_t tier = 0; tier < kLayerTierCount; ++tier) {
      for (const auto& child : driver.layer().tier(LayerTier(tier))->children()) {
        if (dynamic_cast<const ReSkeletonAnimation*>(child.get())) effects.insert(child.get());
      }
    }
    return effects;
  };
  auto seen = shown();
  // Finds the new effect by comparing the nodes before and after. std::set keeps both sides in the
  // order that set_difference needs. Any count but one throws, so a command that plays nothing
  // cannot pass with an older effect.
  const auto lastPlayed = [&] {
    std::vector<const engine::Node*> fresh;
    std::ranges::set_difference(shown(), seen, std::back_inserter(fresh));
    seen = shown();
    if (fresh.size() != 1) throw std::logic_error{"not one effect"};
    return std::tuple(fresh[0]->position(), fresh[0]->scaleX(), fresh[0]->scaleY());
  };

  GameActionManager::GuideRunGameAction(field, json(R"(["layerEffect", "hit_skill", 0, 0, 2])"));
  // From a script the scales are multiplied by the layer's 1.5: 2 gives 3, and the missing one
  // counts as 1 and gives 1.5. As part of a hit, below, they stay 1 and 3, and the effect moves to
  // the point of the hit.
  EXPECT_EQ(lastPlayed(), std::tuple(Vec2{}, 3.f, 1.5f));
  run(R"(["layerEffect", "hit_skill", 0, 0, 0, 3])", &hero, false, {120, 40});
  EXPECT_EQ(lastPlayed(), std::tuple(Vec2{120, 40}, 1.f, 3.f));
}

TEST_F(EventCommands, ParticlesRideOnTheirOwnersChest) {
  // Without an owner the command adds nothing to the hero, so the single particle system found
  // below comes from the second run.
  run(R"(["RunParticle", "etc/eye_aura_l.plist", 0.5])");
  run(R"(["RunParticle", "etc/eye_aura_l.plist", 0.5])", &hero);
  std::vector<const engine::ParticleSystem*> particles;
  for (const auto& child : hero.children()) {
    if (const auto* each = dynamic_cast<const engine::ParticleSystem*>(child.get())) particles.push_back(each);
  }
  ASSERT_EQ(particles.size(), 1u);
  EXPECT_EQ(particles[0]->position(), (Vec2{0, hero.GetHeight() * 0.6f}));
  EXPECT_EQ(particles[0]->duration(), 0.5f);
}

TEST_F(EventCommands, OnlyThePlayersEndOfAReplayShowsABanner) {
  run(R"(["BattleClear", false, true])");
  run(R"(["BattleClear", true, false])");
  const auto& banners = driver.layer().tier(LayerTier::Ui)->children();
  ASSERT_EQ(banners.size(), 1u);
  EXPECT_EQ(dynamic_cast<const ReSkeletonAnimation&>(*banners[0]).effectName(), "end_lose01");
}

TEST_F(EventCommands, OnlyThePlayersShakeTheField) {
  const engine::Node& fighters = *driver.layer().tier(LayerTier::Game);
  // Built by parse() and not run(), which would overwrite the attack data with the hero's; here
  // the attacker's side decides whether the field shakes.
  auto shake = parse<EventActionShake>(R"(["ActionShake", 0.5, 10, 0, 6])");
  shake.attackData = enemy().attackData;
  shake.Run(field);
  EXPECT_EQ(fighters.runningActionCount(), 0);
  shake.attackData = hero.attackData;
  shake.Run(field);
  EXPECT_EQ(fighters.runningActionCount(), 1);
}

}  // namespace
