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
#include "support/numbers_agree.h"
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

// Moves the clock on by 31 minutes before it looks for the box, then settles so that the screen
// has taken in the new time when the first button is waited for.
void claimTheGiftBox(Player& player) {
  player.skip(31min);
  player.settle();
  tapWhenReady(player, "button_gift_box");
  player.screenshot("first_week_gift_box");
  tapWhenReady(player, "button_possible");
  player.run(1s);
}

// The count is taken before the first tap, so the check is for one more character whatever number
// the first hour left: with 6 before, 7 must follow.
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

// Reaches the replay as a player would, through the mailbox's battle reports, so it needs the
// march from the first hour. It waits first for the battle to end and then for the lobby, because
// the next part of the day starts from the school.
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
  // The order of the fields is a rule: holdings() fills them by position, and write() and read()
  // go through them in the same order. A new field has to be added at the same place in all of
  // them.
  size_t characters = 0;
  int worn = 0;
  int64_t gold = 0, gems = 0;
  uint64_t guild = 0;
  /// Of the fighters who were cured, those who are well.
  int well = 0;
  std::array<int, 5> skillMaterials{};
};

// Counts the well only among the ids in `cured`, so a comparison across the two processes needs
// the same list on both sides. That is why the list is saved along with the numbers.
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
  // Plain numbers with spaces between: the six single values, the five materials, then the number
  // of cured fighters and their ids. Two cured fighters 17 and 23 end the line with "2 17 23"; the
  // number in front tells read() how many ids to expect.
  std::ofstream out{file};
  out << won.characters << ' ' << won.worn << ' ' << won.gold << ' ' << won.gems << ' ' << won.guild << ' ' << won.well;
  for (const int given : won.skillMaterials) out << ' ' << given;
  out << ' ' << cured.size();
  for (const CardId id : cured) out << ' ' << id;
}

// Takes the values in the order in which write() puts them.
void read(const std::filesystem::path& file, Holdings& won, std::vector<CardId>& cured) {
  std::ifstream in{file};
  in >> won.characters >> won.worn >> won.gold >> won.gems >> won.guild >> won.well;
  for (int& given : won.skillMaterials) in >> given;
  // Starts at zero because a stream that has already failed leaves it alone. A missing file then
  // gives an empty `cured`, which the test refuses, and not a list of a random length.
  size_t count = 0;
  in >> count;
  cured.resize(count);
  for (CardId& id : cured) in >> id;
}

// Goes home first, since the back button must meet the school with nothing open over it to bring
// up the question about leaving. The server is stopped before the copy, so the folder is not
// copied while the server still runs.
void quitAndSave(Player& player, const TempDir& saved) {
  home(player);
  player.back();
  player.waitForMessage(MessageId::AskExit);
  player.confirm();
  player.waitUntil([&] { return player.hasQuit(); });
  player.server().stop();
  // Copies the contents of the data folder, with its subfolders, into the existing `saved`. No
  // overwriting is asked for, so a file of the same name already there would make the copy throw.
  std::filesystem::copy(player.dataDir().path(), saved.path(), std::filesystem::copy_options::recursive);
}

/// The first day goes round the whole game; each later day is a short visit: the attendance, the gifts, a few stages,
/// a check-in. On the last day there are gems enough for eleven summons, and levels enough for the arena.
void playTheFirstWeek(const TempDir& saved, const std::filesystem::path& wonFile) {
  Player player{Player::Launch{}};
  // Declared after the player, so it is destroyed before the player that it refers to, and it
  // stays in place for the whole week.
  const NumbersWatch numbers{player};
  // Everything below builds on a finished first hour, so a fatal failure there leaves the function
  // at once.
  ASSERT_NO_FATAL_FAILURE(playTheFirstHour(player));
  home(player);
  dayPart(player, "first_week_01_stages", [&] { playStages(player, 3); });
  dayPart(player, "first_week_02_attendance", [&] { claimAttendance(player, 1); });
  dayPart(player, "first_week_03_gift_box", [&] { claimTheGiftBox(player); });
  dayPart(player, "first_week_04_shop", [&] { buyInTheShop(player); });
  dayPart(player, "first_week_05_mail", [&] { collectTheGifts(player, true); });
  dayPart(player, "first_week_06_summon", [&] { summonForFree(player); });
  dayPart(player, "first_week_07_enchant", [&] { enchantAFighter(player); });
  dayPart(player, "first_week_08_level_up", [&] { levelAFighterWithFood(player); });
  dayPart(player, "first_week_09_equip", [&] { equipASet(player); });
  dayPart(player, "first_week_10_staff", [&] { levelUpStaff(player); });
  dayPart(player, "first_week_11_training", [&] { trainACard(player); });
  dayPart(player, "first_week_12_research", [&] { startAResearch(player); });
  // The numbers in the names label the pictures and do not give the order of play: 18 to 20 belong
  // to the first day, 14 to 17 to the second, and 13, 21 and 22 come after the seventh.
  dayPart(player, "first_week_18_guild", [&] { foundAGuild(player); });
  dayPart(player, "first_week_19_chat", [&] { chatInTheGuild(player); });
  dayPart(player, "first_week_20_report", [&] { replayTheFirstMarch(player); });
  // Both are filled on the second day but compared after the seventh, so they live outside the
  // loop.
  std::vector<CardId> cured;
  std::array<int, 5> given{};
  // Six rounds, for days 2 to 7. Each moves the clock by a full day and signs in again, so that
  // the day starts with a fresh login.
  for (int day = 2; day <= 7; ++day) {
    SCOPED_TRACE(fmt::format("day {}", day));
    player.skip(24h);
    player.relogin();
    player.run(2s);
    home(player);
    if (day == 2) {
      // The rest of the staff have come to the school by now. The city's monsters leave guild materials, and its
      // rival schools send fighters home hurt.
      dayPart(player, "first_week_14_hunt", [&] { huntAMonster(player); });
      dayPart(player, "first_week_14_guild_skill", [&] {
        tapWhenReady(player, "button_guild");
        given = giveMaterialsToASkill(player);
      });
      // Without this, a day on which nothing was given would still pass the later comparisons, as
      // five zeros equal five zeros.
      EXPECT_GT(std::accumulate(given.begin(), given.end(), 0), 0) << "the first skill was given materials";
      dayPart(player, "first_week_14_raid", [&] {
        cured = attackUntilSomebodyIsHurt(player, kAttacksUntilHurt);
        // A failed ASSERT leaves only this lambda, not the whole week.
        ASSERT_FALSE(cured.empty()) << "somebody comes home hurt";
      });
      dayPart(player, "first_week_14_cure", [&] { cureTheInjured(player, cured); });
      dayPart(player, "first_week_15_recruit", [&] { recruitSoldiers(player); });
      dayPart(player, "first_week_16_defence", [&] { putSoldiersOnTheDefence(player); });
      dayPart(player, "first_week_17_job", [&] { workAJob(player); });
    }
    // The number of the day is also the attendance to claim, so no day may be left out or visited
    // twice. The gifts may leave a popup open, hence the way home before the guild.
    dayPart(player, fmt::format("first_week_day_{}", day), [&] {
      claimAttendance(player, day);
      collectTheGifts(player, false);
      home(player);
      checkInAtTheGuild(player);
      playStages(player, 4);
    });
    dayPart(player, fmt::format("first_week_day_{}_quests", day), [&] { claimQuests(player, day == 2); });
  }
  dayPart(player, "first_week_13_cooking", [&] { cook(player, "Egg Sandwich", true); });
  dayPart(player, "first_week_21_eleven", [&] { summonElevenForGems(player); });
  dayPart(player, "first_week_22_arena", [&] { fightInTheArena(player); });
  // Taken after the last part that spends or wins anything, the summons and the arena, so the
  // later start is measured against the final sums.
  const Holdings won = holdings(player, cured);
  EXPECT_EQ(won.well, std::ssize(cured)) << "the cured stay well";
  EXPECT_EQ(won.skillMaterials, given);
  // The notes go to their own file, outside the player's data folder, and are written before the
  // game quits.
  write(wonFile, won, cured);
  quitAndSave(player, saved);
}

TEST(FirstWeek, ANewPlayerPlaysTheLoopAndFindsItAllKeptDaysLater) {
  // Two folders: `saved` becomes the second player's data folder, and `notes` carries the expected
  // numbers, so the game never finds the test's file among its own.
  const TempDir saved, notes;
  const std::filesystem::path wonFile = notes.path() / "won";
  // The week is played in another process, so nothing that it sets in memory reaches this one. The
  // two folders are the only way back, and the second start begins with fresh singletons.
  ASSERT_TRUE(inEarlierProcess([&] { playTheFirstWeek(saved, wonFile); }));
  Holdings won;
  std::vector<CardId> cured;
  read(wonFile, won, cured);

  Player player{Player::Launch{.savedData = saved.path()}};
  // The clock moves before the sign-in, so the game meets the three days' gap while it loads.
  player.skip(72h);
  player.goToLobby();
  player.run(2s);
  home(player);
  player.screenshot("first_week_8_days_later");
  EXPECT_EQ(me().nickname, "Robin");
  const Holdings kept = holdings(player, cured);
  EXPECT_EQ(kept.characters, won.characters);
  EXPECT_EQ(kept.worn, won.worn);
  // Gold and gems may have grown by the return but must not have shrunk. The other holdings have
  // to match exactly.
  EXPECT_GE(kept.gold, won.gold);
  EXPECT_GE(kept.gems, won.gems);
  EXPECT_EQ(kept.guild, won.guild);
  // Guards the next check, which would hold for an empty list as 0 == 0.
  EXPECT_FALSE(cured.empty());
  EXPECT_EQ(kept.well, std::ssize(cured)) << "the cured are still well";
  EXPECT_EQ(kept.skillMaterials, won.skillMaterials) << "the skill keeps what it was given";
}

}  // namespace
