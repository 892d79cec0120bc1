#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/server/test_realm.h"

namespace server {
namespace {

constexpr int kStages = 201;     // Clear 2, 5, 15, 40, 100 stages.
constexpr int kKnockOuts = 202;  // Knock out 10, 50, 200, 1,000 rivals.
constexpr int kFighters = 203;   // Gain 2, 5, 15, 40 fighters.

/// [step, progress, reward taken] of the quest, as the list tells the client.
std::string runOf(TestRealm& realm, const TestRealm::Client& client, int quest) {
  const Answer list = realm.send(client, CommandId::QuestList);
  for (const Reply run : list[2][2]) {
    if (run[0].as<int>() == quest)
      return fmt::format("[{},{},{}]", run[1].as<int>(), run[2].as<int>(), run[3].as<bool>());
  }
  return "none";
}

ResultCode claim(TestRealm& realm, const TestRealm::Client& client, int quest, int step) {
  return realm.send(client, CommandId::QuestReward, {{"quest_uid", quest}, {"lv", step}}).code();
}

// Each step of an achievement counts all that the player has done, not only what came after the claim of the step
// before: eleven fighters gained pay the second step at once, and the third waits for more.
TEST(Quests, AStepStartsFromAllThatThePlayerHasDone) {
  TestRealm realm;
  const auto ann = realm.join("Ann");
  realm.edit(ann, [](User& user) {
    user.addQuestProgress(QuestType::CharacterGain, 11);
    user.addQuestProgress(QuestType::StageClear, 20);
    user.addQuestProgress(QuestType::StageMonsterKill, 60);
  });

  EXPECT_EQ(claim(realm, ann, kFighters, 1), ResultCode::Ok);
  EXPECT_EQ(runOf(realm, ann, kFighters), "[2,11,false]");
  EXPECT_EQ(claim(realm, ann, kFighters, 2), ResultCode::Ok);
  EXPECT_EQ(claim(realm, ann, kFighters, 3), ResultCode::NotEnoughQuestCount);
  EXPECT_EQ(runOf(realm, ann, kFighters), "[3,11,false]");

  for (int step = 1; step <= 3; ++step) EXPECT_EQ(claim(realm, ann, kStages, step), ResultCode::Ok) << step;
  EXPECT_EQ(claim(realm, ann, kStages, 3), ResultCode::AlreadyReceivedQuestReward);
  EXPECT_EQ(runOf(realm, ann, kStages), "[4,20,false]");
  realm.edit(ann, [](User& user) { user.addQuestProgress(QuestType::StageClear, 20); });
  EXPECT_EQ(claim(realm, ann, kStages, 4), ResultCode::Ok);
  EXPECT_EQ(runOf(realm, ann, kStages), "[5,40,false]");

  for (int step = 1; step <= 2; ++step) EXPECT_EQ(claim(realm, ann, kKnockOuts, step), ResultCode::Ok) << step;
  EXPECT_EQ(runOf(realm, ann, kKnockOuts), "[3,60,false]") << "Knock out 200 rivals";
}

// A world of before began each step at 0. What it counted since is kept, and the claim of the step before shows that
// the player had done at least what that step asked; a run on its first step has nothing to make again.
TEST(Quests, AStepBegunAtNothingInAWorldOfBeforeGetsItsProgressAgain) {
  TestRealm realm;
  const auto ann = realm.join("Ann");
  realm.edit(ann, [](User& user) {
    user.addQuestProgress(QuestType::StageClear, 20);
    user.addQuestProgress(QuestType::StageMonsterKill, 7);
  });
  ASSERT_EQ(claim(realm, ann, kStages, 1), ResultCode::Ok);
  realm.restart({}, [&](Database& world) {
    world.run(fmt::format("UPDATE quest_runs SET runsOn = 0 WHERE user = {}", ann.id));
    world.run(fmt::format("UPDATE quest_runs SET progress = 1 WHERE user = {} AND quest = {}", ann.id, kStages));
  });

  EXPECT_EQ(runOf(realm, ann, kStages), "[2,3,false]");
  EXPECT_EQ(runOf(realm, ann, kStages), "[2,3,false]") << "made again once";
  realm.restart();
  EXPECT_EQ(runOf(realm, ann, kStages), "[2,3,false]") << "and not again at the next start";
  EXPECT_EQ(runOf(realm, ann, kKnockOuts), "[1,7,false]");
  EXPECT_EQ(claim(realm, ann, kStages, 2), ResultCode::NotEnoughQuestCount);
  realm.edit(ann, [](User& user) { user.addQuestProgress(QuestType::StageClear, 2); });
  EXPECT_EQ(claim(realm, ann, kStages, 2), ResultCode::Ok);
  EXPECT_EQ(runOf(realm, ann, kStages), "[3,5,false]");
}

}  // namespace
}  // namespace server
