/*
 * Opens the lobby's information popups on data that is incomplete or out of range and checks that
 * they show what can be shown. Each test fills a singleton, opens the popup, raises the event that
 * announces the data and steps once before it reads texts and counts pictures.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "lobby/screens.h"
#include "net/requests/account/network_common.h"
#include "player/jobs/global_game_event_mgr.h"
#include "support/json.h"
#include "support/lobby_driver.h"
#include "support/stand_in_screens.h"

using testing::IsEmpty;

namespace {

/// The lobby's information popups among stand-ins, without a server.
class LobbyPopups : public testing::Test {
 protected:
  [[nodiscard]] size_t picturesIn(const std::string& holder) const { return ui.get(holder).children().size(); }

  LobbyDriver ui{{1280, 720}, [] {
                   registerStandIns();
                   registerLobbyScreens(lobbyScreens());
                 }};
};

TEST_F(LobbyPopups, MarketGoodsWithoutASupplyRowClearTheLineOfTheGoodsBefore) {
  auto& jobs = *GlobalGameEventMgr::getInstancePtr();
  // A piggy bank of gold.
  jobs.CreateMarketEvent(json("[0, 3600, [[0, 0, 9, 201, 2, 2, 500, 0]]]"));
  ui.open(PopupId::Market);
  // The line has to be filled first; otherwise the empty text and the missing picture below would
  // prove nothing about clearing.
  EXPECT_EQ(ui.text("slot_1 > num_goods_info"), "20K");
  EXPECT_EQ(picturesIn("slot_1 > node_info_icon"), 1);

  // Flour, which is no supply.
  jobs.UpdateMarketEvent(json("[0, 3600, 0, [[0, 0, 15, 1, 5, 2, 100, 0]]]"));
  LayerEventMgr::RunLayerEvent(EventId::MarketChanged);
  ui.step();
  EXPECT_EQ(ui.get<engine::Text>("slot_1 > num_goods_info").text(), "");
  EXPECT_EQ(picturesIn("slot_1 > node_info_icon"), 0);
}

TEST_F(LobbyPopups, AnotherGuildWithAnUnknownLevelAndEmblemShowsWhatItCan) {
  sOtherGuildDetail& guild = NNetworkCommon::getInstancePtr()->otherGuildDetail;
  guild.name = "Night Study Club";
  // No capacity can be found for level 999, so both figures become question marks. Of the emblem's
  // parts 1, 999 and -1 just the first exists, which leaves one picture.
  guild.level = 999;
  guild.emblem = {1, 999, -1};
  ui.open(PopupId::OtherGuildDetail);
  LayerEventMgr::RunLayerEvent(EventId::OtherGuildLoaded);
  ui.step();
  EXPECT_EQ(ui.text("num_guild_player"), "(?/?)");
  EXPECT_EQ(picturesIn("node_guild_emblem"), 1) << "only the part that exists";
}

TEST_F(LobbyPopups, AnotherPlayerShowsSixJewelsAtMostAndNoFigureThatCannotBeMade) {
  auto& common = *NNetworkCommon::getInstancePtr();
  // Character 1 has no figure to show, so its node stays empty while the ability is still written,
  // with a thousands separator.
  common.otherPlayer = {.representChar = 1, .ability = 26705, .nickname = "Crown Academy"};
  // Eight jewels are given for six slots. The last two must be left out without a seventh card
  // being looked for or made.
  common.otherPlayerDetail.jewels = {1001, 1002, 1001, 1002, 1001, 1002, 1001, 1002};
  ui.open(PopupId::OtherPlayerDetail);
  LayerEventMgr::RunLayerEvent(EventId::OtherPlayerLoaded);
  ui.step();
  EXPECT_THAT(ui.get("node_main_char_spine").children(), IsEmpty());
  EXPECT_EQ(ui.text("num_player_ability"), "26,705");

  ui.tap("button_tap_jewel");
  for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(picturesIn(fmt::format("node_card_{}", slot)), 1) << slot;
  EXPECT_THAT(ui.findAll("node_card_7"), IsEmpty());
}

}  // namespace
