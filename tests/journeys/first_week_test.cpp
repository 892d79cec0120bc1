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
#include "support/first_hour.h"
#include "support/guild_round.h"
#include "support/school_round.h"
#include "ui/framework/layer/base_layer.h"

namespace {

using enum eCashType;

constexpr engine::Vec2 kMiddle{640, 360};
constexpr auto kLongestFight = 400s;
constexpr int kGemsPage = 5;
/// Each fighter of a lost attack comes home hurt at three chances in ten, of a won one less often.
constexpr int kAttacksUntilHurt = 4;

const sNetUserInfo& me() {
  return NNetworkMgr::getInstancePtr()->userInfo();
}

size_t characters() {
  return ItemManager::getInstancePtr()->inventory().characters().size();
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

/// Taps the HUD's event button with that caption.
void tapEventButton(Player& player, std::string_view caption) {
  tapWhenReady(player, "button_event");
  player.run(0.5s);
  for (engine::Node* button : player.findAll("button_icon")) {
    const engine::Node* text = button->parent()->findByName("text");
    if (text && text->displayedText() == caption) {
      player.tap(button);
      player.settle();
      player.run(0.5s);
      return;
    }
  }
  throw std::runtime_error("no event button " + std::string{caption});
}

size_t gifts() {
  return GamePostManager::getInstancePtr()->posts(ePostTabType::Gift).size();
}

/// The next stages of the chapter map, each played to its result, and back to the school.
void playStages(Player& player, int count) {
  tapWhenReady(player, "button_stage");
  player.waitFor("name_chapter");
  player.run(1s);
  for (int played = 0; played < count; ++played) {
    SCOPED_TRACE(played);
    engine::Node* next = nullptr;
    for (engine::Node* stage : player.findAll("button_select")) {
      const engine::Node* on = stage->parent()->findByName("bg_on");
      if (on && on->isVisibleInTree()) next = stage;
    }
    if (!next) throw std::runtime_error("no stage is open to play");
    player.tap(next);
    player.settle();
    if (played == 0) player.screenshot("first_week_stage_ready");
    tapWhenReady(player, "button_start");
    enterStage(player);
    fightToTheResult(player);
    if (played == 0) player.screenshot("first_week_stage_won");
    player.tap("Button_ok");
    player.waitFor("name_chapter");
    player.settle();
    player.run(1s);
    readTheNews(player);
  }
  tapWhenReady(player, "button_lobby");
  player.waitForScene(SceneType::Lobby, 30s);
  player.settle();
}

void claimAttendance(Player& player, int day) {
  for (const char* sheet : {"Calendar", "Daily Gift", "First Week"}) {
    SCOPED_TRACE(sheet);
    const size_t before = gifts();
    tapEventButton(player, sheet);
    auto* popup = dynamic_cast<GameAttendEventUI*>(player.layer().FindPopupUI(PopupId::AttendEvent));
    if (!popup || !popup->isVisible()) throw std::runtime_error("the attendance did not open");
    for (const GameAttendTabUI* page : popup->pages()) {
      if (!page->isVisible()) continue;
      std::vector<engine::Node*> holders = page->dayHolders();
      if (page->specialHolder()) holders.push_back(page->specialHolder());
      for (engine::Node* holder : holders) {
        if (holder->children().empty()) continue;
        engine::Node* card = holder->children().front().get();
        engine::Node* face = card->findByName("bg");
        player.tap(face ? face : card);
        player.settle();
      }
    }
    player.run(0.5s);
    if (day == 1) player.screenshot(fmt::format("first_week_attendance_{}", sheet));
    EXPECT_EQ(gifts(), before + 1) << "one card a day, day " << day;
    home(player);
  }
}

void claimTheGiftBox(Player& player) {
  player.skip(31min);
  player.settle();
  tapWhenReady(player, "button_gift_box");
  player.screenshot("first_week_gift_box");
  tapWhenReady(player, "button_possible");
  player.run(1s);
}

/// Gems, as the gems page sells them; they come by mail.
void buyInTheShop(Player& player) {
  const size_t before = gifts();
  tapWhenReady(player, "button_shop");
  auto& shop = dynamic_cast<GameShopPopupUI&>(*player.layer().FindPopupUI(PopupId::Shop));
  player.tap(static_cast<engine::Node*>(shop.tabs().at(kGemsPage)->button()));
  player.settle();
  player.run(0.5s);
  player.screenshot("first_week_shop");
  const auto& page = dynamic_cast<GameShopChildGem&>(*shop.pages().at(kGemsPage));
  player.tap(page.cells().at(0)->findByName("button_purchase"));
  player.settle();
  player.screenshot("first_week_shop_confirm");
  player.tap("button_purchase");
  player.settle();
  player.waitForMessage(MessageId::PurchaseCompleted);
  player.confirm();
  EXPECT_EQ(gifts(), before + 1) << "what is bought comes by mail";
}

/// Receives every gift of the mail box, one after the other.
void collectTheGifts(Player& player, bool look) {
  const int64_t gold = player.cash(Gold), gems = player.cash(Gem);
  const size_t waiting = gifts();
  tapWhenReady(player, "button_mailbox");
  tapWhenReady(player, "button_gift");
  player.run(0.5s);
  if (look) player.screenshot("first_week_mail_gifts");
  for (size_t gift = 0; gift < waiting && player.sees("button_recieve"); ++gift) {
    tapWhenReady(player, "button_recieve");
    player.waitFor("button_reward");
    player.run(0.3s);
    if (look && gift == 0) player.screenshot("first_week_mail_gift");
    tapWhenReady(player, "button_reward");
    player.run(1s);
    player.tapAt(kMiddle);
    player.run(0.5s);
  }
  EXPECT_EQ(gifts(), 0u);
  if (look) {
    EXPECT_TRUE(waiting == 0 || player.cash(Gold) > gold || player.cash(Gem) > gems) << "the gifts pay";
  }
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

void summonElevenForGems(Player& player) {
  const size_t before = characters();
  tapWhenReady(player, "button_summon");
  tapWhenReady(player, "button_char_premium");
  player.waitForMessage(MessageId::AskUseGems);
  player.confirm();
  player.waitFor("button_card_select");
  player.tapAt(kMiddle);
  player.step(2);
  tapWhenReady(player, "button_skip");
  player.run(4s);
  player.waitFor("button_again");
  player.screenshot("first_week_summon_eleven");
  EXPECT_EQ(characters(), before + 11);
}

/// Whether the node or one below it shows those words.
bool says(const engine::Node& node, std::string_view words) {
  if (node.displayedText() == words) return true;
  return std::ranges::any_of(node.children(), [&](const auto& child) { return says(*child, words); });
}

/// The finished quests of the day, and the point rewards that their points reach.
void claimQuests(Player& player, bool look) {
  tapWhenReady(player, "button_quest");
  player.waitFor("button_achive");
  player.run(1s);
  if (look) player.screenshot("first_week_quests");
  for (int quest = 0; quest < 12; ++quest) {
    engine::Node* reward = nullptr;
    for (engine::Node* button : player.findAll("button_reward")) {
      if (button->isVisibleInTree() && !reward && !says(*button, "To do")) reward = button;
    }
    if (!reward) break;
    try {
      player.tap(reward);
    } catch (const std::exception&) {
      break;  // what is left is not finished yet
    }
    player.settle();
    player.run(0.5s);
  }
  const int points = std::atoi(player.text("num_quest_point_now").c_str());
  constexpr std::array kNeeded{20, 40, 60, 80, 100};
  constexpr std::array kButtons{30, 60, 90, 120, 150};
  for (size_t step = 0; step < kNeeded.size() && kNeeded[step] <= points; ++step) {
    if (player.sees(fmt::format("img_check_{}", kButtons[step]))) continue;
    tapWhenReady(player, fmt::format("button_point_reward_{}", kButtons[step]).c_str());
    player.run(0.5s);
    player.tap(player.findAll("button_reward").back());
    player.settle();
    player.run(0.5s);
    if (look) player.screenshot(fmt::format("first_week_quest_points_{}", kNeeded[step]));
  }
}

void fightInTheArena(Player& player) {
  tapWhenReady(player, "button_arena");
  tapWhenReady(player, "button_deck_setting");
  tapWhenReady(player, "button_auto_select");
  player.screenshot("first_week_arena_deck");
  player.tap("button_ok");
  player.waitForMessage(MessageId::DeckSaved);
  player.settle();
  for (int fight = 0; fight < 2; ++fight) {
    SCOPED_TRACE(fight);
    const int64_t tickets = player.cash(ArenaTicket);
    tapWhenReady(player, fight == 0 ? "button_battle_start" : "button_play");
    player.waitUntil([&] { return player.sceneType() == SceneType::ArenaPlay; }, 60s, "the arena");
    player.waitUntil([&] { return player.sees("button_battle_info"); }, kLongestFight, "the arena's result");
    player.run(1s);
    player.screenshot(fmt::format("first_week_arena_result_{}", fight + 1));
    EXPECT_EQ(player.cash(ArenaTicket), tickets - 1);
  }
  for (int press = 0; press < 3 && player.sceneType() != SceneType::Lobby; ++press) {
    player.back();
    player.run(1s);
  }
  player.waitForScene(SceneType::Lobby, 30s);
  player.settle();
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
  stage(player, "13_cooking", [&] { cook(player); });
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
