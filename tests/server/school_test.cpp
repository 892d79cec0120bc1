/*
 * Checks the school's commands for staff level-ups, shifts, research and recruiting against the
 * server's rules, without sockets. Each test gets a new world with one player, whose staff start
 * at level 2. A start command's reply gives the period or count, and later checks build on that
 * figure after moving the frozen clock.
 */
#include <gtest/gtest.h>

#include "server/school/school.h"
#include "server/school/troop.h"
#include "tests/server/test_realm.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using enum eCashType;

constexpr int kPaperRound = 1001;
constexpr int kStudyGroup = 1001;
constexpr DataId kBoxer = 1001;

class School : public testing::Test {
 protected:
  School() {
    realm.edit(ann, [](User& user) {
      for (int npc = 0; npc < kSchoolNpcCount; ++npc) setStaffLevel(user, toEnum<SchoolNpc>(npc), 2);
    });
  }

  ResultCode code(CommandId command, const Args& args) { return realm.send(ann, command, args).code(); }

  // Declared before `ann`, whose initializer calls join() on it; both are ready when the
  // constructor's body sets the levels.
  TestRealm realm;
  TestRealm::Client ann = realm.join("Ann");
};

TEST_F(School, ALongLevelUpIsRefusedEarlyAndSurvivesARestart) {
  realm.edit(ann, [](User& user) {
    // Level 20 is why the finished level-up below answers 21.
    for (int npc = 0; npc < kSchoolNpcCount; ++npc) setStaffLevel(user, toEnum<SchoolNpc>(npc), 20);
    for (const eCashType type : {Gold, RedStone}) user.wallet.set(type, 100'000'000);
  });
  const Args president{{"npc", SchoolNpc::President}, {"type", 1}};
  const int period = realm.send(ann, CommandId::NpcLvUpStart, president)[3][3].as<int>();
  // Another member of staff is refused while the president's level-up runs.
  EXPECT_EQ(code(CommandId::NpcLvUpStart, {{"npc", SchoolNpc::Food}, {"type", 1}}), ResultCode::WorkingNpc);

  realm.advance(1min);
  const Answer early = realm.send(ann, CommandId::NpcLvUpComplete, president);
  EXPECT_EQ(std::tuple(early.status(), early.code()), std::tuple(Status::Ok, ResultCode::NotEnoughTime));
  EXPECT_EQ(early[2][4].as<int>(), period - 60);

  // With the minute already gone, period + 60 seconds have passed since the start, so the level-up
  // is due when the world opens again.
  realm.restart(std::chrono::seconds{period});
  EXPECT_EQ(realm.send(ann, CommandId::NpcLvUpComplete, president)[3][1].as<int>(), 21);
  EXPECT_EQ(code(CommandId::NpcLvUpComplete, president), ResultCode::NotFoundNpc);
}

TEST_F(School, AShiftPaysOnceAndOnlyWhenItIsOver) {
  const Args slot{{"slot", 0}, {"auid", kPaperRound}};
  // A known job in slot 5, then an unknown job in slot 0, so that each refusal has its own cause.
  EXPECT_EQ(code(CommandId::NpcArbeitEquip, {{"slot", 5}, {"auid", kPaperRound}}), ResultCode::NotOpenArbeit);
  EXPECT_EQ(code(CommandId::NpcArbeitEquip, {{"slot", 0}, {"auid", 77}}), ResultCode::NotFoundArbeit);
  const int shift = realm.send(ann, CommandId::NpcArbeitEquip, slot)[2][5].as<int>();
  EXPECT_EQ(code(CommandId::NpcArbeitReward, slot), ResultCode::NotEnoughTime);

  realm.advance(std::chrono::seconds{shift});
  const int64_t gold = realm.cash(ann, Gold);
  const int pay = realm.send(ann, CommandId::NpcArbeitReward, slot)[4][1].as<int>();
  // No time passes between the two claims, so the gold checked below must have grown by one pay
  // only.
  EXPECT_EQ(code(CommandId::NpcArbeitReward, slot), ResultCode::NotEnoughTime);
  EXPECT_GT(pay, 0);
  EXPECT_EQ(realm.cash(ann, Gold), gold + pay);
}

TEST_F(School, ResearchNeedsItsPresidentAndThenGivesItsBonus) {
  const Args atOnce{{"research_uid", kStudyGroup}, {"type", 2}};
  const auto bonus = [this] {
    double total = 0;
    realm.edit(ann, [&](User& user) { total = user.bonus(WorldAffectType::ResearchTimePlus); });
    return total;
  };
  const double before = bonus();
  // Type 2 needs no wait: the bonus is read again with the clock unmoved.
  EXPECT_EQ(code(CommandId::NpcResearchStart, atOnce), ResultCode::Ok);
  EXPECT_GT(bonus(), before);
  EXPECT_EQ(code(CommandId::NpcResearchStart, atOnce), ResultCode::NotEnoughLV);
}

TEST_F(School, RecruitingKeepsItsLimitsAndACancelBringsNobody) {
  const auto order = [](DataId soldier, int count) {
    return Args{{"soldier_uid", soldier}, {"count", count}, {"type", 1}};
  };
  EXPECT_EQ(code(CommandId::SoldierRecruitStart, order(kBoxer, 0)), ResultCode::InvalidParameter);
  EXPECT_EQ(code(CommandId::SoldierRecruitStart, order(kBoxer, 1'000'000)), ResultCode::ExceededSoldierRecruitCount);
  EXPECT_EQ(code(CommandId::SoldierRecruitStart, order(kBoxer + 1, 1)), ResultCode::NotFoundResearch);

  const int64_t blue = realm.cash(ann, BlueStone);
  const int held = realm.send(ann, CommandId::SoldierRecruitStart, order(kBoxer, 10))[3][1].as<int>();
  EXPECT_LT(realm.cash(ann, BlueStone), blue);
  EXPECT_EQ(code(CommandId::SoldierRecruitComplete, {{"type", 1}}), ResultCode::NotEnoughTime);
  // Type 0 cancels: the count is still the one that the start reported, without the ten ordered.
  EXPECT_EQ(realm.send(ann, CommandId::SoldierRecruitComplete, {{"type", 0}})[3][1].as<int>(), held);

  // The same order, left to run for an hour, adds exactly ten, so the cancelled one adds nothing
  // late.
  realm.send(ann, CommandId::SoldierRecruitStart, order(kBoxer, 10));
  realm.advance(1h);
  EXPECT_EQ(realm.send(ann, CommandId::SoldierRecruitComplete, {{"type", 1}})[3][1].as<int>(), held + 10);
}

}  // namespace
}  // namespace server
