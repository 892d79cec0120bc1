// A newcomer's first day from an empty data folder, by the way the screens point and the buttons they show: the
// first hour, a dish from the cafeteria, the second chapter, a guild of their own, eleven summons, the arena's first
// fight and the mail's gifts. On the way the screens are looked at as a player reads them.

#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "engine/widgets/button.h"
#include "lobby/hud/game_lobby_hud_bottom_right.h"
#include "lobby/school/name_bar_overlay.h"
#include "management/list/game_management_list.h"
#include "management/popup/game_management_popup.h"
#include "net/connection/net_user_info.h"
#include "net/connection/network_mgr.h"
#include "net/requests/guild/network_community.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/jobs/global_game_event_mgr.h"
#include "registry/school_npc.h"
#include "shop/store/game_shop_popup_ui.h"
#include "shop/store/pages/game_shop_child_gem.h"
#include "shop/store/pages/game_shop_gem_cell_ui.h"
#include "support/first_day.h"
#include "support/first_hour.h"
#include "support/guild_round.h"
#include "support/school_round.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lists/game_table_view_ui.h"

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
  EXPECT_TRUE(player.sees("node_notice") || hasDigit(player.text("num_now"))) << "a number before \"/ 100\"";
}

void playTheFirstDay() {
  Player player{Player::Launch{}};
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

}  // namespace
