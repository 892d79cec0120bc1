/*
 * Checks that each source of world bonuses adds its amount to the one total. The constructor
 * recalculates and keeps the total from before the test as `expected`; a test then loads buffs,
 * cards, jewels, research or a guild skill and calls expectGain, which adds the amounts named,
 * recalculates and compares all values. `expected` carries over, so a second call names only what
 * is new.
 */
#include "data/normal_data_mgr.h"
#include "data/records/card_bonuses.h"
#include "data/records/guild.h"
#include "data/records/school.h"
#include "data/records/supplies.h"
#include "net/connection/net_user_info.h"
#include "player/cards/game_deck_manager.h"
#include "player/item_manager.h"
#include "player/items/jewel_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "world/map/model/world_affect_manager.h"
#include "world_fixture.h"

namespace {

using namespace std::chrono_literals;

class WorldBonuses : public WorldFixture {
 protected:
  WorldBonuses() {
    items.Init();
    bonuses.UpdateWorldAffect();
    expected = bonuses.total();
  }

  /// The total must have grown by this since the last check.
  void expectGain(std::initializer_list<std::pair<WorldAffectType, float>> gains) {
    for (const auto& [kind, amount] : gains) {
      // A table row that holds zero would make the check prove nothing.
      EXPECT_NE(amount, 0);
      expected.add(kind, amount);
    }
    bonuses.UpdateWorldAffect();
    // Compared as floats with a small tolerance, as the sums may be added up in another order.
    EXPECT_THAT(bonuses.total().values, testing::Pointwise(testing::FloatEq(), expected.values));
  }

  WorldAffectManager& bonuses = *WorldAffectManager::getInstancePtr();
  GlobalGameEventMgr& jobs = *GlobalGameEventMgr::getInstancePtr();
  ItemManager& items = *ItemManager::getInstancePtr();
  GameDeckManager& decks = *GameDeckManager::getInstancePtr();
  WorldAffect expected;
};

TEST_F(WorldBonuses, BuffsAddUpUntilTheyEnd) {
  jobs.CreateConsumeBuffEvent(ConsumeType::AtkBuff, 10, 5, 5);
  jobs.CreateConsumeBuffEvent(ConsumeType::StatusRage, 5, 60, 60);
  jobs.CreateConsumeBuffEvent(ConsumeType::FoodRaidAtkBuff, 7, 60, 60);
  bonuses.UpdateConsumeAffect();
  // Updating the buffs alone leaves the total as it was; it changes in expectGain, to 10 + 5 = 15.
  // The raid buff's 7 must appear nowhere.
  EXPECT_EQ(bonuses.total(), expected);
  expectGain({{WorldAffectType::BattleDamagePerPlus, 15}});

  // Six seconds outlast the first buff's five but not the sixty of the second, so 15 - 10 = 5
  // remain.
  driver.moveClock(6s);
  jobs.CompleteUpdate();
  EXPECT_EQ(worldBonus(WorldAffectType::BattleDamagePerPlus), 5);
}

TEST_F(WorldBonuses, TheLeaderGivesBothSkillsAndTheDeckOnlyWithALeader) {
  const DataCharWorldSkill& row = *gameTables().probe<DataCharWorldSkill>(10101);
  items.LoadCharCard(json("[1, 10101, 3, 1, 0, 1, 0, 1]"));
  decks.LoadWorldSkillDeck(json("[0, 99, 1, 0, 0, 0]"));
  // The card and the deck are loaded, but without a leader they give nothing.
  expectGain({});
  userInfo().mainCardId = 1;
  // The normal skill counts twice, once for the leader and once for the deck that holds the same
  // card. No card 99 was loaded, so it adds nothing.
  expectGain({{row.leaderSkill.affectKind, row.leaderSkill.gradeValues[2]},
              {row.normalSkill.affectKind, 2 * row.normalSkill.gradeValues[2]}});
}

TEST_F(WorldBonuses, AnEmptyJewelSlotDoesNotHideTheRest) {
  items.jewels().LoadJewel(json("[2001, 1]"));
  decks.LoadJewelDeck(json("[0, 2001, 3001, 0, 0, 0]"));
  const auto& bonus = gameTables().probe<DataJewelTable>(2001)->bonuses[0];
  expectGain({{bonus.affectKind, bonus.affectValue}});
}

TEST_F(WorldBonuses, StaffResearchAndGuildCountAtTheirPresentLevel) {
  LobbyNpcManager& school = *LobbyNpcManager::getInstancePtr();
  school.LoadResearch(json("[1001, 3]"));
  const auto* research = gameTables().probeLevel<DataResearch>(1001, 3);
  jobs.CreateGuildSkillInfo(json("[1, 2, [], 0, 0, 0]"));
  const auto* skill = gameTables().GetGuildSkillLvData(1, 2);
  expectGain({{research->affectKind, research->affectValue}, {skill->affectKind, skill->affectValue}});

  const float before = worldBonus(WorldAffectType::CureMaxPlus);
  school.LoadNpc(json("[1, 5, 0, 0, 0]"));
  bonuses.UpdateWorldAffect();
  // For staff only a rise is asked for, not an amount.
  EXPECT_GT(worldBonus(WorldAffectType::CureMaxPlus), before);
}

}  // namespace
