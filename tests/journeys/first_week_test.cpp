// A newcomer's first week: the first hour, then a day of the game's loop by the buttons that the screens show, and
// the next days, after which everything that the loop won is still there.

#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>

#include "engine/widgets/button.h"
#include "mail/model/game_post_manager.h"
#include "net/connection/net_user_info.h"
#include "net/connection/network_mgr.h"
#include "net/requests/guild/network_community.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "registry/post_tab.h"
#include "registry/school_npc.h"
#include "server/rules.h"
#include "shop/events/attendance/game_attend_event_ui.h"
#include "shop/events/attendance/game_attend_tab_ui.h"
#include "shop/store/game_shop_popup_ui.h"
#include "shop/store/game_shop_tab_button.h"
#include "shop/store/pages/game_shop_child_gem.h"
#include "shop/store/pages/game_shop_gem_cell_ui.h"
#include "support/battle_view.h"
#include "support/cards_round.h"
#include "support/city_raid.h"
#include "support/earlier_process.h"
#include "support/first_day.h"
#include "support/first_hour.h"
#include "support/guild_round.h"
#include "support/school_round.h"
#include "ui/framework/layer/base_layer.h"

namespace {

using enum eCashType;

constexpr engine::Vec2 kMiddle{640, 360};
/// Each fighter of a lost attack comes home hurt at three chances in ten, of a won one less often.
constexpr int kAttacksUntilHurt = 4;

const sNetUserInfo& me() {
  return NNetworkMgr::getInstancePtr()->userInfo();
}

/// One stage of the day: its steps, a look at where they end, and the way home. A stage that gets stuck fails, and the
/// day goes on with the next.
void stage(Player& player, const std::string& name, const std::function<void()>& steps) {
  SCOPED_TRACE(name);
  try {
    player.run(0.5s);
    home(player);
    steps();
  } catch (const std::exception& stuck) {
    ADD_FAILURE() << "stuck: " << stuck.what();
  }
  player.screenshot("first_week_" + name);
  home(player);
}

void claimTheGiftBox(Player& player) {
  player.skip(31min);
  player.settle();
  tapWhenReady(player, "button_gift_box");
  player.screenshot("first_week_gift_box");
  tapWhenReady(player, "button_possible");
  player.run(1s);
}

void summonForFree(Player& player) {
  const size_t before = characters();
  tapWhenReady(player, "button_summon");
  tapWhenReady(player, "button_char_normal");
  player.waitFor("button_card_select");
  player.run(3s);
  player.tap("button_card_select");
  player.run(1s);
  player.screenshot("first_week_summon_free");
  EXPECT_EQ(characters(), before + 1);
}

void replayTheFirstMarch(Player& player) {
  tapWhenReady(player, "button_mailbox");
  tapWhenReady(player, "button_battle");
  player.screenshot("first_week_reports");
  tapWhenReady(player, "button_info");
  player.run(0.5s);
  player.screenshot("first_week_report");
  tapWhenReady(player, "button_replay");
  player.waitForScene(SceneType::BattlePlay);
  player.run(2s);
  player.screenshot("first_week_replay");
  waitForState(player, eGame_Play_Type::Over, 120s);
  player.waitForScene(SceneType::Lobby, 60s);
  player.settle();
}

/// What the week has won, to be found again after the days have passed.
struct Holdings {
  size_t characters = 0;
  int worn = 0;
  int64_t gold = 0, gems = 0;
  uint64_t guild = 0;
  /// Of the fighters who were cured, those who are well.
  int well = 0;
  std::array<int, 5> skillMaterials{};
};

Holdings holdings(const Player& player, const std::vector<CardId>& cured) {
  return {characters(),
          worn(),
          player.cash(Gold),
          player.cash(Gem),
          NNetworkCommunity::getInstancePtr()->guildInfo().nGuildUid,
          cardsIn(cured, CardState::Ready),
          firstSkillsMaterials()};
}

/// What a file keeps of the holdings, and of the fighters who were cured.
void write(const std::filesystem::path& file, const Holdings& won, const std::vector<CardId>& cured) {
  std::ofstream out{file};
  out << won.characters << ' ' << won.worn << ' ' << won.gold << ' ' << won.gems << ' ' << won.guild << ' ' << won.well;
  for (const int given : won.skillMaterials) out << ' ' << given;
  out << ' ' << cured.size();
  for (const CardId id : cured) out << ' ' << id;
}

void read(const std::filesystem::path& file, Holdings& won, std::vector<CardId>& cured) {
  std::ifstream in{file};
  in >> won.characters >> won.worn >> won.gold >> won.gems >> won.guild >> won.well;
  for (int& given : won.skillMaterials) in >> given;
  size_t count = 0;
  in >> count;
  cured.resize(count);
  for (CardId& id : cured) in >> id;
}

void quitAndSave(Player& player, const TempDir& saved) {
  home(player);
  player.back();
  player.waitForMessage(MessageId::AskExit);
  player.confirm();
  player.waitUntil([&] { return player.hasQuit(); });
  player.server().stop();
  std::filesystem::copy(player.dataDir().path(), saved.path(), std::filesystem::copy_options::recursive);
}

/// The first day goes round the whole game; each later day is a short visit: the attendance, the gifts, a few stages,
/// a check-in. On the last day there are gems enough for eleven summons, and levels enough for the arena.
void playTheFirstWeek(const TempDir& saved, const std::filesystem::path& wonFile) {
  Player player{Player::Launch{}};
  ASSERT_NO_FATAL_FAILURE(playTheFirstHour(player));
  home(player);
  stage(player, "01_stages", [&] { playStages(player, 3); });
  stage(player, "02_attendance", [&] { claimAttendance(player, 1); });
  stage(player, "03_gift_box", [&] { claimTheGiftBox(player); });
  stage(player, "04_shop", [&] { buyInTheShop(player); });
  stage(player, "05_mail", [&] { collectTheGifts(player, true); });
  stage(player, "06_summon", [&] { summonForFree(player); });
  stage(player, "07_enchant", [&] { enchantAFighter(player); });
  stage(player, "08_level_up", [&] { levelAFighterWithFood(player); });
  stage(player, "09_equip", [&] { equipASet(player); });
  stage(player, "10_staff", [&] { levelUpStaff(player); });
  stage(player, "11_training", [&] { trainACard(player); });
  stage(player, "12_research", [&] { startAResearch(player); });
  stage(player, "18_guild", [&] { foundAGuild(player); });
  stage(player, "19_chat", [&] { chatInTheGuild(player); });
  stage(player, "20_report", [&] { replayTheFirstMarch(player); });
  std::vector<CardId> cured;
  std::array<int, 5> given{};
  for (int day = 2; day <= 7; ++day) {
    SCOPED_TRACE(fmt::format("day {}", day));
    player.skip(24h);
    player.relogin();
    player.run(2s);
    home(player);
    if (day == 2) {
      // The rest of the staff have come to the school by now. The city's monsters leave guild materials, and its
      // rival schools send fighters home hurt.
      stage(player, "14_hunt", [&] { huntAMonster(player); });
      stage(player, "14_guild_skill", [&] {
        tapWhenReady(player, "button_guild");
        given = giveMaterialsToASkill(player);
      });
      EXPECT_GT(std::accumulate(given.begin(), given.end(), 0), 0) << "the first skill was given materials";
      stage(player, "14_raid", [&] {
        cured = attackUntilSomebodyIsHurt(player, kAttacksUntilHurt);
        ASSERT_FALSE(cured.empty()) << "somebody comes home hurt";
      });
      stage(player, "14_cure", [&] { cureTheInjured(player, cured); });
      stage(player, "15_recruit", [&] { recruitSoldiers(player); });
      stage(player, "16_defence", [&] { putSoldiersOnTheDefence(player); });
      stage(player, "17_job", [&] { workAJob(player); });
    }
    stage(player, fmt::format("day_{}", day), [&] {
      claimAttendance(player, day);
      collectTheGifts(player, false);
      home(player);
      checkInAtTheGuild(player);
      playStages(player, 4);
    });
    stage(player, fmt::format("day_{}_quests", day), [&] { claimQuests(player, day == 2); });
  }
  stage(player, "13_cooking", [&] { cook(player, "Egg Sandwich", true); });
  stage(player, "21_eleven", [&] { summonElevenForGems(player); });
  stage(player, "22_arena", [&] { fightInTheArena(player); });
  const Holdings won = holdings(player, cured);
  EXPECT_EQ(won.well, std::ssize(cured)) << "the cured stay well";
  EXPECT_EQ(won.skillMaterials, given);
  write(wonFile, won, cured);
  quitAndSave(player, saved);
}

TEST(FirstWeek, ANewPlayerPlaysTheLoopAndFindsItAllKeptDaysLater) {
  const TempDir saved, notes;
  const std::filesystem::path wonFile = notes.path() / "won";
  ASSERT_TRUE(inEarlierProcess([&] { playTheFirstWeek(saved, wonFile); }));
  Holdings won;
  std::vector<CardId> cured;
  read(wonFile, won, cured);

  Player player{Player::Launch{.savedData = saved.path()}};
  player.skip(72h);
  player.goToLobby();
  player.run(2s);
  home(player);
  player.screenshot("first_week_8_days_later");
  EXPECT_EQ(me().nickname, "Robin");
  const Holdings kept = holdings(player, cured);
  EXPECT_EQ(kept.characters, won.characters);
  EXPECT_EQ(kept.worn, won.worn);
  EXPECT_GE(kept.gold, won.gold);
  EXPECT_GE(kept.gems, won.gems);
  EXPECT_EQ(kept.guild, won.guild);
  EXPECT_FALSE(cured.empty());
  EXPECT_EQ(kept.well, std::ssize(cured)) << "the cured are still well";
  EXPECT_EQ(kept.skillMaterials, won.skillMaterials) << "the skill keeps what it was given";
}

}  // namespace
