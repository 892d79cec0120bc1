// A newcomer's first day from an empty data folder, by the way the screens point and the buttons they show: the
// first hour, a dish from the cafeteria, the second chapter, a guild of their own, eleven summons, the arena's first
// fight and the mail's gifts. On the way the screens are looked at as a player reads them.

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <json/reader.h>
#include <json/writer.h>

#include "cards/widgets/battle/game_exp_char_card.h"
#include "cards/widgets/full/char_select_cards.h"
#include "data/records/cards.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "lobby/hud/game_lobby_hud_bottom_right.h"
#include "lobby/school/name_bar_overlay.h"
#include "mail/box/game_post_notice_cell.h"
#include "mail/model/game_post_manager.h"
#include "management/list/game_management_list.h"
#include "management/popup/game_management_popup.h"
#include "net/connection/net_user_info.h"
#include "net/connection/network_mgr.h"
#include "net/connection/socket_io_mgr.h"
#include "net/requests/guild/network_community.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/jobs/global_game_event_mgr.h"
#include "registry/push_type.h"
#include "registry/school_npc.h"
#include "server/account/card.h"
#include "server/account/cards.h"
#include "server/account/user.h"
#include "server/account/wallet.h"
#include "server/frame/game.h"
#include "server/frame/wire.h"
#include "server/school/troop.h"
#include "shop/store/game_shop_popup_ui.h"
#include "shop/store/game_shop_tab_button.h"
#include "shop/store/pages/game_shop_child_gem.h"
#include "shop/store/pages/game_shop_gem_cell_ui.h"
#include "support/every_screen.h"
#include "support/first_day.h"
#include "support/first_hour.h"
#include "support/guild_round.h"
#include "support/numbers_agree.h"
#include "support/rival_attack.h"
#include "support/school_round.h"
#include "support/shown_widgets.h"
#include "support/top_popup.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "ui/framework/lobby/lobby_layer.h"

namespace {

using enum eCashType;

/// The level at which the arena's button opens.
constexpr int kArenaLevel = GameLobbyHudBottomRight::kArenaLevel;
constexpr int kChapterStages = 10;
/// A rice ball takes a minute.
constexpr auto kRiceBall = 61s;
constexpr DataId kRiceBallId = 501;

const sNetUserInfo& me() {
  return NNetworkMgr::getInstancePtr()->userInfo();
}

Guild_Info& guild() {
  return NNetworkCommunity::getInstancePtr()->guildInfo();
}

void findTheArenaLocked(Player& player) {
  ASSERT_LT(me().level, kArenaLevel) << "the arena opens later in the day";
  tapWhenReady(player, "button_arena");
  player.waitForText(fmt::format("The arena opens at level {}.", kArenaLevel));
  player.screenshot("first_day_arena_locked");
}

/// The guide's ingredients make a rice ball, whose ingredient's "Find it" leads to the city, and the bag's food tab
/// shows what was cooked.
void cookARiceBall(Player& player) {
  cook(player, "Rice Ball", false);
  player.skip(kRiceBall);
  player.run(1s);
  tapWhenReady(player, "button_complete");
  player.run(1s);
  player.screenshot("first_day_cooked");
  tapWhenReady(player, "button_ok");
  EXPECT_EQ(GlobalGameEventMgr::getInstancePtr()->foodCook.first(), nullptr) << "the rice ball is done";
  EXPECT_TRUE(ItemManager::getInstancePtr()->consumeBag().GetHaveConsumeItem(kRiceBallId)) << "rice balls in the bag";
  player.run(3s);

  tapWhenReady(player, "button_material_1");
  player.run(0.3s);
  EXPECT_THAT(player.text("text_item_get_info"), testing::HasSubstr("city"));
  player.screenshot("first_day_find_it");
  tapWhenReady(player, "button_link");
  player.run(2s);
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::World) << "where the roaming rivals leave ingredients";
  home(player);

  tapWhenReady(player, "button_inventory");
  player.run(0.5s);
  const auto* food = dynamic_cast<const engine::Button*>(player.find("button_food"));
  ASSERT_TRUE(food && food->isEnabled()) << "the food tab opens while the bag holds food";
  tapWhenReady(player, "button_food");
  player.run(0.5s);
  EXPECT_TRUE(player.seesText("Rice Ball"));
  player.screenshot("first_day_bag_food");
}

/// The guild's page follows a donation and a check-in at once, and after a restart.
void startAGuild(Player& player) {
  foundTheGuild(player);
  ASSERT_NE(guild().nGuildUid, 0u);
  const std::string before = player.text("num_guild_exp");
  tapWhenReady(player, "button_give");
  tapWhenReady(player, "button_gold_1");
  player.run(0.5s);
  player.back();
  player.settle();
  EXPECT_NE(player.text("num_guild_exp"), before) << "the donation moves the bar";
  EXPECT_EQ(player.text("num_today_check"), "0");
  tapWhenReady(player, "button_check");
  player.waitForText("Checked in!");
  EXPECT_EQ(player.text("num_today_check"), "1");
  player.screenshot("first_day_guild");
  home(player);
  player.relogin();
  player.run(2s);
  home(player);
  tapWhenReady(player, "button_guild");
  player.run(0.5s);
  EXPECT_EQ(player.text("num_today_check"), "1") << "the check-in is kept";
}

/// Eleven summons, and the card list that the results lead to shows them all.
void summonEleven(Player& player) {
  ASSERT_GE(player.cash(Gem), 1000) << "gems enough for eleven summons";
  summonElevenForGems(player);
  const size_t held = characters();
  tapWhenReady(player, "button_char_manage");
  player.run(1s);
  auto* management = dynamic_cast<GameManagementPopup*>(player.layer().FindPopupUI(PopupId::Management));
  ASSERT_TRUE(management && management->isVisible());
  EXPECT_EQ(player.text("num_card_now"), std::to_string(held));
  EXPECT_EQ(management->list()->currentCards().size(), held) << "every card is listed";
  // The list stands at the leader's row, and every row can be scrolled to.
  const GameTableViewUI& table = *management->list()->table();
  EXPECT_EQ(table.rowCount(), static_cast<int>((held + 3) / 4));
  const auto& cards = management->list()->currentCards();
  const auto leader = std::ranges::find_if(cards, [](const auto& card) { return card && card->m_bSelect; });
  ASSERT_NE(leader, cards.end());
  EXPECT_TRUE(table.contentAt(static_cast<int>((leader - cards.begin()) / 4))) << "the leader's row is in view";
  player.screenshot("first_day_cards");
}

/// The words that a node and those below it show.
void wordsOf(const engine::Node& node, std::vector<std::string>& words) {
  if (!node.isVisible()) return;
  if (const std::string text = node.displayedText(); !text.empty()) words.push_back(text);
  for (const auto& child : node.children()) wordsOf(*child, words);
}

bool hasDigit(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool overlap(const engine::Rect& one, const engine::Rect& other) {
  const engine::Rect both = one.intersection(other);
  return both.width > 1 && both.height > 1;
}

/// The names over the player, the staff and the visitors keep clear of each other and of the buildings' signs.
void lookAtTheNamePlates(Player& player) {
  auto* plates = dynamic_cast<NameBarOverlay*>(player.find("school_name_bars"));
  ASSERT_TRUE(plates);
  plates->recordBoxes();
  for (int frame = 0; frame < 60; ++frame) {
    player.step();
    std::vector<engine::Rect> boxes = plates->drawnBoxes();
    const size_t names = boxes.size();
    for (const engine::Rect& sign : plates->fixedBoxes()) boxes.push_back(sign);
    for (size_t one = 0; one < names; ++one) {
      for (size_t other = one + 1; other < boxes.size(); ++other) {
        ASSERT_FALSE(overlap(boxes[one], boxes[other])) << "plates " << one << " and " << other << ", frame " << frame;
      }
    }
  }
}

/// Every cell of the gems page shows its price and the gems that it gives.
void lookAtTheGemsPage(Player& player) {
  auto* shop = dynamic_cast<GameShopPopupUI*>(player.layer().FindPopupUI(PopupId::Shop));
  ASSERT_TRUE(shop);
  const auto& page = dynamic_cast<GameShopChildGem&>(*shop->pages().at(5));
  ASSERT_FALSE(page.cells().empty());
  for (const GameShopGemCellUI* cell : page.cells()) {
    std::vector<std::string> words;
    wordsOf(*cell, words);
    EXPECT_TRUE(std::ranges::any_of(
        words, [](const std::string& text) { return text.find("Gems") != std::string::npos && hasDigit(text); }))
        << "the amount: " << testing::PrintToString(words);
    const engine::Node* price = cell->findByName("button_purchase");
    EXPECT_TRUE(price && price->isVisibleInTree()) << "the price, on its button";
  }
}

/// The reports name who took part, each row has its title, picture and words, and the news tab counts no empty box.
void lookAtTheMail(Player& player) {
  tapWhenReady(player, "button_mailbox");
  tapWhenReady(player, "button_battle");
  player.waitFor("bg_battle_list");
  player.run(0.5s);
  player.screenshot("first_day_reports");
  const std::vector<engine::Node*> rows = player.findAll("bg_battle_list");
  EXPECT_FALSE(rows.empty()) << "the first day's marches are reported";
  for (const engine::Node* row : rows) {
    if (!row->isVisibleInTree()) continue;
    EXPECT_FALSE(row->findByName("title_battle")->displayedText().empty());
    EXPECT_FALSE(row->findByName("text_battle")->displayedText().empty());
    EXPECT_FALSE(row->findByName("node_gift")->children().empty()) << "the row's picture";
  }
  for (const std::string& text : player.texts()) EXPECT_EQ(text.find("???"), std::string::npos) << text;
  tapWhenReady(player, "button_notice");
  player.run(0.5s);
  player.screenshot("first_day_news");
  // The news tab lists every notice that the game holds, each with its title and words. The news are no posts of
  // the box, so the tab's caption covers the count before "/ 100", which is the last tab's.
  const size_t news = GamePostManager::getInstancePtr()->notices().size();
  auto* mailBox = player.layer().FindPopupUI(PopupId::Post);
  ASSERT_NE(mailBox, nullptr);
  const auto notices = shownWidgets<GamePostNoticeCell>(*mailBox);
  EXPECT_EQ(notices.size(), news) << "a row for each notice";
  for (const GamePostNoticeCell* row : notices) {
    EXPECT_FALSE(row->findByName("title_notice")->displayedText().empty());
    EXPECT_FALSE(row->findByName("text_notice_1")->displayedText().empty());
  }
  const engine::Node* caption = mailBox->findByName("node_notice");
  const engine::Node* count = mailBox->findByName("num_now");
  ASSERT_TRUE(caption && count);
  EXPECT_TRUE(caption->isVisibleInTree()) << "the news tab's caption";
  const engine::Rect under = count->worldBounds();
  const engine::Rect covered = under.intersection(caption->worldBounds());
  EXPECT_TRUE(!count->isVisibleInTree() || (covered.width >= under.width && covered.height >= under.height))
      << "no count of another tab shows on the news tab";
}

void playTheFirstDay() {
  Player player{Player::Launch{}};
  const NumbersWatch numbers{player};
  ASSERT_NO_FATAL_FAILURE(playTheFirstHour(player));
  home(player);
  dayPart(player, "first_day_00_name_plates", [&] { lookAtTheNamePlates(player); });
  dayPart(player, "first_day_00_reports", [&] { lookAtTheMail(player); });
  dayPart(player, "first_day_01_arena_locked", [&] { findTheArenaLocked(player); });
  dayPart(player, "first_day_02_cooking", [&] { cookARiceBall(player); });
  dayPart(player, "first_day_03_chapter_2", [&] { playStages(player, kChapterStages, "first_day"); });
  EXPECT_GE(me().level, kArenaLevel) << "the second chapter opens the arena";
  dayPart(player, "first_day_04_guild", [&] { startAGuild(player); });
  dayPart(player, "first_day_05_attendance", [&] { claimAttendance(player, 1); });
  dayPart(player, "first_day_06_quests", [&] { claimQuests(player, true); });
  dayPart(player, "first_day_07_shop", [&] {
    buyInTheShop(player);
    lookAtTheGemsPage(player);
  });
  dayPart(player, "first_day_07_mail", [&] { collectTheGifts(player, true); });
  dayPart(player, "first_day_08_arena", [&] { fightInTheArena(player, 1); });
  dayPart(player, "first_day_09_summons", [&] { summonEleven(player); });
}

TEST(FirstDay, ANewcomerPlaysFromNothingToTheArena) {
  playTheFirstDay();
}

/// Where the second first day's screenshots go: its size follows the usual one's.
std::string ownWay = "own_way";

/// The words with a figure in them that the node and those below it show: amounts and prices.
std::vector<std::string> figuresOf(const engine::Node& node) {
  std::vector<std::string> words;
  wordsOf(node, words);
  std::erase_if(words, [](const std::string& text) { return !hasDigit(text); });
  return words;
}

/// "Buy this?" names what the cell sells and its price as the cell does; then the gems are bought, until there are
/// enough for eleven summons, and taken from the mail.
void buyGemsForElevenSummons(Player& player) {
  constexpr int64_t kElevenSummons = 1000;
  for (int purchase = 0; purchase < 4 && player.cash(Gem) < kElevenSummons; ++purchase) {
    SCOPED_TRACE(purchase);
    tapWhenReady(player, "button_shop");
    auto& shop = dynamic_cast<GameShopPopupUI&>(*player.layer().FindPopupUI(PopupId::Shop));
    player.tap(static_cast<engine::Node*>(shop.tabs().at(5)->button()));
    player.settle();
    player.run(0.5s);
    const auto& page = dynamic_cast<GameShopChildGem&>(*shop.pages().at(5));
    const GameShopGemCellUI& cell = *page.cells().at(0);
    const std::vector<std::string> cellSays = figuresOf(cell);
    ASSERT_FALSE(cellSays.empty());
    player.tap(cell.findByName("button_purchase"));
    player.settle();
    player.run(0.3s);
    if (purchase == 0) player.screenshot(ownWay + "_buy_this");
    std::vector<std::string> shown;
    wordsOf(topPopup(player.layer()), shown);
    for (const std::string& words : cellSays) {
      EXPECT_THAT(shown, testing::Contains(words)) << "\"Buy this?\" says what the cell says";
    }
    player.buy("button_purchase");
    player.waitForMessage(MessageId::PurchaseCompleted);
    player.confirm();
    home(player);
    collectTheGifts(player, false);
    home(player);
  }
  EXPECT_GE(player.cash(Gem), kElevenSummons);
}

/// Every card of the store, as "To my fighters" lists it, reached by dragging the list.
void findEveryCardAfterTheSummons(Player& player) {
  summonElevenForGems(player);
  std::set<CardId> held;
  player.edit([&](server::User& user) {
    for (const server::Card* card : user.cards.all(CardKind::Character)) held.insert(card->id);
  });
  tapWhenReady(player, "button_char_manage");
  player.run(1s);
  auto* management = dynamic_cast<GameManagementPopup*>(player.layer().FindPopupUI(PopupId::Management));
  ASSERT_TRUE(management && management->isVisible());
  player.screenshot(ownWay + "_my_fighters");
  EXPECT_EQ(player.text("num_card_now"), std::to_string(held.size()));
  std::set<CardId> seen;
  const auto look = [&] {
    for (const GameManagementCharCard* shown : shownWidgets<GameManagementCharCard>(*management)) {
      if (shown->card() && shown->isVisibleInTree()) seen.insert(shown->card()->m_nSvIndex);
    }
  };
  const engine::Vec2 middle = management->list()->table()->toWorld(
      {management->list()->table()->contentSize().width / 2, management->list()->table()->contentSize().height / 2});
  look();
  for (int drag = 0; drag < 12 && seen.size() < held.size(); ++drag) {
    player.drag(middle + engine::Vec2{0, -120}, middle + engine::Vec2{0, 120});
    player.run(1s);
    look();
  }
  std::vector<CardId> missing;
  std::ranges::set_difference(held, seen, std::back_inserter(missing));
  EXPECT_THAT(missing, testing::IsEmpty()) << "cards of the store that the list never shows";
  EXPECT_THAT(seen, testing::IsSubsetOf(held)) << "the list shows only what the store holds";
}

/// At the first visit, the cafeteria has what a rice ball needs.
void cookTheFirstRiceBall(Player& player) {
  cook(player, "Rice Ball", false);
  for (const std::string& text : player.texts()) EXPECT_THAT(text, testing::Not(testing::StartsWith("Rice 0/")));
  EXPECT_NE(GlobalGameEventMgr::getInstancePtr()->foodCook.first(), nullptr) << "the first rice ball cooks";
  player.screenshot(ownWay + "_cafeteria");
}

/// The fighters on a stage's result show the levels that the store gives them, and their bars never run back
/// while a level stands.
void lookAtTheFightersOnTheResult(Player& player) {
  // A bar that runs to a share of a percent and rests on the whole percent has not been seen to go back.
  constexpr float kUnseen = 1;
  std::map<const GameExpCharCard*, std::pair<std::string, float>> last;
  std::pair<std::string, float> mine{};
  for (int frame = 0; frame < 200; ++frame) {
    const engine::Node* level = player.find("level_num");
    const auto* bar = dynamic_cast<const engine::LoadingBar*>(player.find("LoadingBar_3"));
    if (level && bar && level->isVisibleInTree()) {
      if (mine.first == level->displayedText()) {
        EXPECT_GE(bar->percent(), mine.second - kUnseen) << "the player's bar runs back at " << mine.first;
      }
      mine = {level->displayedText(), bar->percent()};
    }
    for (engine::Node* bar : player.findAll("progress_bar")) {
      const engine::Node* node = bar;
      while (node && !dynamic_cast<const GameExpCharCard*>(node)) node = node->parent();
      const auto* fighter = dynamic_cast<const GameExpCharCard*>(node);
      const auto* gauge = dynamic_cast<const engine::LoadingBar*>(bar);
      if (!fighter || !gauge || !fighter->card() || !fighter->isVisibleInTree()) continue;
      const std::string level = fighter->findByName("number")->displayedText();
      const auto before = last.find(fighter);
      if (before != last.end() && before->second.first == level) {
        EXPECT_GE(gauge->percent(), before->second.second - kUnseen) << "the bar runs back at Lv " << level;
      }
      last[fighter] = {level, gauge->percent()};
    }
    player.step();
  }
  ASSERT_FALSE(last.empty()) << "the fighters are on the result";
  int playerLevel = 0;
  player.edit([&](server::User& user) { playerLevel = user.profile.level; });
  EXPECT_EQ(mine.first, fmt::format("Lv {}", playerLevel)) << "the player's level on the result";
  for (const auto& [fighter, shown] : last) {
    int level = 0;
    const CardId id = fighter->card()->m_nSvIndex;
    player.edit([&](server::User& user) { level = user.cards.character(id).level; });
    if (shown.first != "MAX") {
      EXPECT_EQ(shown.first, std::to_string(level)) << "the fighter's level on the result";
    }
  }
}

/// The guild's countdown to a new day moves while its page is open.
void foundAGuildAndWatchTheDay(Player& player) {
  foundTheGuild(player);
  ASSERT_NE(guild().nGuildUid, 0u);
  player.run(0.5s);
  const std::string first = player.text("num_check_time");
  player.run(2s);
  EXPECT_NE(player.text("num_check_time"), first) << "\"New day in\" counts down";
  player.screenshot(ownWay + "_guild");
}

/// A newcomer who goes their own way: the shop, eleven summons and the cafeteria before the guide's later steps,
/// and the arena as soon as it opens.
void playTheFirstDayTheirOwnWay(engine::Size size) {
  Player player{Player::Launch{.frameSize = size}};
  const NumbersWatch numbers{player};
  ASSERT_NO_FATAL_FAILURE(playTheFirstStage(player));
  home(player);
  dayPart(player, ownWay + "_01_shop", [&] { buyGemsForElevenSummons(player); });
  dayPart(player, ownWay + "_02_summons", [&] { findEveryCardAfterTheSummons(player); });
  dayPart(player, ownWay + "_03_cafeteria", [&] { cookTheFirstRiceBall(player); });
  // The guide's finger, which the side trips took away, comes back with the next login.
  player.relogin();
  player.run(2s);
  ASSERT_NO_FATAL_FAILURE(playTheRestOfTheFirstHour(player));
  home(player);
  bool fought = false;
  for (int stage = 1; stage <= kChapterStages; ++stage) {
    dayPart(player, fmt::format("{}_04_stage_{}", ownWay, stage),
            [&] { playStages(player, 1, ownWay, [&] { lookAtTheFightersOnTheResult(player); }); });
    if (!fought && me().level >= kArenaLevel) {
      fought = true;
      dayPart(player, ownWay + "_05_arena", [&] { fightInTheArena(player, 1); });
    }
  }
  EXPECT_TRUE(fought) << "the second chapter opens the arena";
  dayPart(player, ownWay + "_06_guild", [&] { foundAGuildAndWatchTheDay(player); });
  dayPart(player, ownWay + "_07_quests", [&] { claimQuests(player, false); });
}

class FirstDayTheirOwnWay : public testing::TestWithParam<engine::Size> {};

TEST_P(FirstDayTheirOwnWay, ANewcomerFindsEveryNumberTrue) {
  const engine::Size size = GetParam();
  if (size.width != 1280) ownWay = fmt::format("own_way_{}x{}", size.width, size.height);
  playTheFirstDayTheirOwnWay(size);
}

INSTANTIATE_TEST_SUITE_P(AtEachSize, FirstDayTheirOwnWay, testing::ValuesIn(everyScreenSize()),
                         [](const testing::TestParamInfo<engine::Size>& info) {
                           return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

/// The watch reads the lobby as the journeys leave it: each check fails when the screen lags the store, and when a
/// number that it reads is gone from the bar rather than compared with nothing.
Player* watched = nullptr;

TEST(NumbersAgree, ALaggingOrMissingNumberIsADifference) {
  Player player{Account::afterTutorial()};
  watched = &player;
  home(player);
  expectNumbersAgree(player, "after the login");
  player.edit([](server::User& user) { user.wallet.add(eCashType::Gem, 1000); });
  EXPECT_NONFATAL_FAILURE(expectNumbersAgree(*watched, "after gems the game did not hear of"), "bg_gem shows");
  player.relogin();
  home(player);
  expectNumbersAgree(player, "after the next login");
  const auto* lobby = dynamic_cast<const LobbyLayer*>(&player.layer());
  ASSERT_TRUE(lobby && lobby->topBar());
  lobby->topBar()->findByName("num_level")->removeFromParent();
  EXPECT_NONFATAL_FAILURE(expectNumbersAgree(*watched, "without the level"), "num_level is not in the top bar");
  watched = nullptr;
}

/// The pushes that an attack on the school brings change its power, and the watch looks again after them.
TEST(NumbersAgree, TheWatchFollowsThePushesOfAnAttack) {
  Player player{Account::afterTutorial().with(guardTheSchool)};
  NumbersWatch watch{player};
  beaAttacks(player);
}

constexpr DataId kBoxer = 1001;

/// Soldiers fall at the school's gate, and the server tells it the power that it has left in a push that answers no
/// command, as it does after a fight there.
void soldiersFallAtTheGate(Player& player, int fallen) {
  player.edit([fallen](server::User& user) {
    user.store.get<server::Troop>(user.id, kBoxer).held -= fallen;
    user.game.push(user.id, PushType::SchoolReturnComplete, server::row(user.ability()), server::row(), server::row(),
                   0);
  });
  player.run(1s);
  player.settle();
}

TEST(NumbersAgree, APushThatTheTopBarDoesNotFollowIsADifference) {
  Player player{Account::afterTutorial().with(guardTheSchool)};
  NumbersWatch watch{player};
  const int64_t guarded = userInfo().ability;
  soldiersFallAtTheGate(player, 20);
  const int64_t power = userInfo().ability;
  ASSERT_LT(power, guarded) << "the push tells the power that is left";
  // As a push handler that left the top bar alone would: the push comes, and the power shown stays.
  NSocketIoMgr::getInstancePtr()->setArrivalFilter([power](std::string_view, std::string text) {
    Json::Value push;
    if (!Json::Reader{}.parse(text, push) || push[1][0].asInt() != toInt(PushType::SchoolReturnComplete)) return text;
    push[1][1][0] = Json::Int64{power};
    return Json::writeString(Json::StreamWriterBuilder{}, push);
  });
  watched = &player;
  EXPECT_NONFATAL_FAILURE(soldiersFallAtTheGate(*watched, 20), "the power shows");
  watched = nullptr;
  NSocketIoMgr::getInstancePtr()->setArrivalFilter({});
}

}  // namespace
