// The commands that need a whole stage around them, and the stage's report to the server.
#include <gtest/gtest.h>

#include "support/scripted_stage.h"

namespace {

using engine::Vec2;
using State = eGame_Play_Type;

TEST(BattleFlow, SpawnCommandsReadTheirArgumentsByPosition) {
  ScriptedStage stage;
  stage.play(waveOf(kDummy));
  // The plain forms carry no level: the last 2 of spawn_hero is not one, and its fighter stands at
  // level 1, while spawn_hero_lv takes the 7 that follows that 2. In spawn_npc_lv the level 9
  // comes before the place, which moves the place one position back.
  const struct {
    std::string_view command;
    FighterSide side;
    uint32_t character;
    int level;
    Vec2 place;
  } cases[] = {
      {R"(["spawn_hero", -30, -40, 10501, 2])", FighterSide::Player, 10501, 1, {-30, -40}},
      {R"(["spawn_hero_lv", -50, -60, 10601, 2, 7, 1])", FighterSide::Player, 10601, 7, {-50, -60}},
      {R"(["spawn_npc", 20401, 1, 2, 70, -80, 90, -80])", FighterSide::Enemy, 20401, 1, {70, -80}},
      {R"(["spawn_npc_lv", 20401, 1, 2, 9, 110, -120, 90, -80])", FighterSide::Enemy, 20401, 9, {110, -120}},
  };
  for (const auto& [command, side, character, level, place] : cases) {
    SCOPED_TRACE(command);
    // The teams are already on the field, so the new fighter is known by a growth of one and by
    // standing last in its list.
    const size_t before = fighters().team(side).size();
    stage.runEvent(command);
    ASSERT_EQ(fighters().team(side).size(), before + 1);
    const Character& spawned = *fighters().team(side).back();
    EXPECT_EQ(spawned.characterId(), character);
    EXPECT_EQ(spawned.level(), level);
    EXPECT_EQ(spawned.spawnPoint, place);
  }
}

TEST(BattleFlow, ASceneChangePlacesTheLivingAndClearsTheField) {
  ScriptedStage stage;
  stage.play(waveOf(kDummy) + R"(, [{"next_time": 100}])");
  // The indices below have to keep meaning the same fighters after one has fallen, hence a list of
  // its own.
  const CharacterList players = fighters().players();
  stage.runEvent(R"(["LimitTimer", false, 30])");
  stage.mode().touchControl().ClickPlayerMove(players[0]->instanceId());
  stage.runEvent(R"(["FadeOut"])");
  EXPECT_FALSE(stage.manager().limitTimer().running);
  EXPECT_EQ(stage.mode().touchControl().dragKind(), DragKind::None) << "the order is given up";
  knockOut({players[1]});
  stage.step(2);

  // Points go by index and a dead fighter's point is not handed on: players[2] takes the third
  // point although players[1] has fallen. The fourth fighter has no point left.
  stage.runEvent(R"([["RePosition", [10, -20], [30, -40], [50, -60]], ["UiNextWave"]])");
  EXPECT_EQ(players[0]->position(), (Vec2{10, -20}));
  EXPECT_EQ(players[2]->position(), (Vec2{50, -60}));
  EXPECT_LT(players[1]->position().x, -GameStatic::m_Move_Max_X) << "the fallen";
  EXPECT_LT(players[3]->position().x, -GameStatic::m_Move_Max_X) << "beyond the last point";
  stage.step(2);
  EXPECT_TRUE(fighters().enemies().empty());

  stage.runEvent(R"(["moveAll", false, 400, -100])");
  stage.waitUntil([&] { return players[0]->position().x > 300; }, 10s, "the march");
}

TEST(BattleFlow, ARefusedClearIsSentAgainAfterAMinute) {
  ScriptedStage stage;
  stage.play(waveOf(kDummy));
  auto& session = NNetworkStage::getInstancePtr()->m_StageInfo.nGameSessionId;
  const auto granted = std::exchange(session, {});
  knockOut(fighters().enemies());
  waitForState(stage, State::ClearWait);
  stage.run(58s);
  EXPECT_EQ(stage.reports(), 1);

  // The second try falls between 58 and 63 seconds after the first, so the session id has to be
  // back before then.
  session = granted;
  waitForState(stage, State::Reward, 5s);
  EXPECT_EQ(stage.reports(), 1);
}

}  // namespace
