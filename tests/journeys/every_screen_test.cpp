#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "battle/actors/fighter/character.h"
#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "data/records/world.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "guild/popup/game_guild_popup.h"
#include "guild/popup/guild_pages.h"
#include "lobby/popups/game_rank_popup.h"
#include "lobby/school/game_lobby_school.h"
#include "mail/model/game_post_manager.h"
#include "net/requests/guild/network_community.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/school_npc.h"
#include "school/facilities/game_school_popup.h"
#include "school/facilities/level_table/game_npc_level_info_popup.h"
#include "school/facilities/ring/game_school_npc_button_popup.h"
#include "server/account/bag.h"
#include "server/account/user.h"
#include "server/mail/mail.h"
#include "server/school/school.h"
#include "server/world/city.h"
#include "shop/consumables/game_item_info_popup.h"
#include "support/city_map.h"
#include "support/every_screen.h"
#include "support/facility_ring.h"
#include "support/mail_journey.h"
#include "support/mass_reports.h"
#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "ui/framework/lobby/lobby_screens.h"
#include "world/popups/commands/game_world_ready_fort_popup.h"

// Opens every screen that the lobby registers, every page of the guild popup, every button of the HUD and of the
// staff's rings, at three sizes, and photographs each under shots/every_screen/<size>/. The shots are for looking at;
// a screen that cannot open, or that misses a node, a picture or a string, fails.
namespace {

/// The popups are shot in three bands of ids, from these, to run side by side.
enum class Group { Popups, MorePopups, LastPopups, GuildPages, Hud, CityHud, Rings, Details };
constexpr PopupId kBands[] = {PopupId::None, PopupId::Chat, PopupId::PostDetailBattle};

constexpr GuildId kFreeGuild = 2;  ///< Detention Crew, which anyone may join.
constexpr DataId kFort = 101;
constexpr DataId kPiggyBank = 201;
constexpr DataId kEarlyBell = 302;

/// A player a few days in: every member of staff met, money and materials to spare, the arena open.
Account settledIn() {
  return Account::afterTutorial()
      .atLevel(12)
      .withCash(eCashType::Gold, 500000)
      .withCash(eCashType::Gem, 3000)
      .withCash(eCashType::RedStone, 10000)
      .with([](server::User& user) {
        for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, 1);
        server::setStaffLevel(user, SchoolNpc::President, 2);
        for (int material = 0; material < server::kGuildMaterialCount; ++material) {
          user.bag.add(server::Pocket::GuildMaterial, material, 500);
        }
      });
}

void joinGuild(Player& player) {
  NNetworkCommunity::getInstancePtr()->Guild_Join_Send(kFreeGuild);
  player.settle();
  player.waitForMessage(MessageId::AskGoToGuildMaster);
  player.cancel();
  player.settle();
}

class EveryScreen : public testing::TestWithParam<std::tuple<Group, engine::Size>> {
 protected:
  [[nodiscard]] static engine::Size size() { return std::get<1>(GetParam()); }

  void TearDown() override {
    const char* names[] = {"popups", "more_popups", "last_popups", "guild", "hud", "city_hud", "rings", "details"};
    tour.writeIdleList(names[static_cast<int>(std::get<0>(GetParam()))]);
    for (const std::string& button : tour.idle()) std::cout << "does nothing: " << button << '\n';
  }

  /// The HUD's buttons, and the top bar's when it stands apart.
  [[nodiscard]] std::vector<engine::Node*> hudButtons() const {
    auto& lobby = tour.lobby();
    auto buttons = visibleButtons(*lobby.GetLobbyHudUI());
    const auto inHud = [&](const engine::Node* node) {
      for (; node; node = node->parent()) {
        if (node == lobby.GetLobbyHudUI()) return true;
      }
      return false;
    };
    if (lobby.topBar() && !inHud(lobby.topBar())) {
      for (engine::Node* button : visibleButtons(*lobby.topBar())) buttons.push_back(button);
    }
    return buttons;
  }

  void tapTopmost(std::string_view button) {
    const auto all = player.findAll(button);
    const auto top = std::ranges::max_element(all, {}, [](engine::Node* node) { return node->toWorld({}).y; });
    ASSERT_NE(top, all.end()) << button;
    player.tap(*top);
    player.settle();
    player.run(0.5s);
  }

  /// Where the city map's popups are opened: on tiles that hold what each is about.
  struct Tiles {
    engine::Vec2 home, rival, monster, boss, field, fort;
  };

  /// Puts a rival's school, a monster, a boss and a field beside the player's school, and a few things in the bag, then
  /// opens the city map.
  Tiles settleTheNeighbourhood() {
    Tiles tiles;
    tiles.rival = addNeighbour(player, Account::afterTutorial().named("Bea"));
    player.edit([&](server::User& user) {
      const server::Tile home{user.profile.x, user.profile.y};
      const auto place = [&](server::SiteKind kind, DataId id) {
        const server::Tile at = server::freeTileNear(user.game, home, 3);
        server::spawn(user.game, at, kind, id, 1);
        return engine::Vec2{static_cast<float>(at.x), static_cast<float>(at.y)};
      };
      tiles.home = {static_cast<float>(home.x), static_cast<float>(home.y)};
      tiles.monster = place(server::SiteKind::Monster, 300001);
      tiles.boss = place(server::SiteKind::Boss, 200001);
      tiles.field = place(server::SiteKind::Field, 2);
      for (const DataId item : {kPiggyBank, kEarlyBell}) user.bag.add(server::Pocket::Consumable, item, 3);
    });
    player.relogin();
    player.settle();
    const DataOccupation& fort = *gameTables().probe<DataOccupation>(kFort);
    tiles.fort = {fort.areaCenter.x, fort.areaCenter.y};
    tour.setHome(LobbyView::World);
    openCityMap(player);
    return tiles;
  }

  /// Opens the city map's popup on the tile that it is about, as the ring does; one that opens on no tile, by its id.
  void openOnTile(PopupId id, const Tiles& tiles) {
    using enum PopupId;
    const std::map<PopupId, engine::Vec2 Tiles::*> on{
        {WorldRecon, &Tiles::rival},   {WorldBoss, &Tiles::boss},       {WorldMonster, &Tiles::monster},
        {WorldLocation, &Tiles::home}, {WorldReady, &Tiles::field},     {WorldFortReady, &Tiles::fort},
        {WorldFortInfo, &Tiles::fort}, {WorldGathering, &Tiles::rival}, {WorldFortDeckSupportReady, &Tiles::fort}};
    const auto found = on.find(id);
    if (found == on.end()) {
      tour.lobby().GetPopupUI(id);
      return;
    }
    const engine::Vec2 tile = tiles.*found->second;
    LayerEventMgr::RunLayerEvent(EventId::WorldGoToTile, tile);
    player.run(1s);
    player.settle();
    CGameUI* popup = tour.lobby().GetWorldPopupUI(id, tile, false);
    if (auto* fort = dynamic_cast<GameWorldReadyFortPopup*>(popup)) fort->SetUI(false);
  }

  /// The bag's popups show the item tapped in the bag: here, one that is used at once and one that speeds up a job.
  static void asTheBagOpens(PopupId id, CGameUI* screen) {
    auto* popup = dynamic_cast<GameItemInfoPopup*>(screen);
    if (!popup || (id != PopupId::ItemUse && id != PopupId::ItemInfo)) return;
    const ItemConsumeBag& bag = ItemManager::getInstancePtr()->consumeBag();
    popup->SetConsumeItem(bag.GetHaveConsumeItem(id == PopupId::ItemUse ? kPiggyBank : kEarlyBell));
  }

  /// The ring, and the level table and level-up that it opens, serve any member of staff: they are told whose they
  /// are, as the ring tells them. Here, the president's.
  static void asTheRingOpens(PopupId id, CGameUI* screen) {
    if (id != PopupId::SchoolNpcButton && id != PopupId::SchoolLevelInfo && id != PopupId::SchoolNpcInfo) return;
    constexpr SchoolNpc npc = SchoolNpc::President;
    if (auto* ring = dynamic_cast<LobbyNpcRing*>(screen)) ring->SetNpcType(npc);
    auto* facility = dynamic_cast<GameSchoolPopup*>(screen);
    if (!facility) return;
    if (auto* table = dynamic_cast<GameNpcLevelInfoPopup*>(facility)) {
      table->SetData(LobbyNpcManager::getInstancePtr()->npcLevel(npc) - 1,
                     gameTables().GetNormalData<NpcData>(toInt(npc)));
    }
    facility->SetNpcType(npc);
  }

  /// On a wide screen the school's far ends take more drags than `openRing` makes.
  GameSchoolNpcButtonPopup& reachRing(SchoolNpc npc) {
    try {
      return openRing(player, npc);
    } catch (const std::runtime_error&) {
      auto& school = dynamic_cast<GameLobbySchool&>(*tour.lobby().GetLobbyLayerUI());
      const float middle = size().width / 2;
      for (int drags = 0; drags < 6; ++drags) {
        const float x = school.staff(npc)->toWorld({}).x;
        player.drag({700, 160}, {700 + std::clamp(middle - x, -500.f, 500.f), 160});
        player.run(0.5s);
      }
      return openRing(player, npc);
    }
  }

  /// The screens that show one thing, reached as a player reaches them, with something to show: a card, a letter, a
  /// gift and a report of each kind.
  void showFilledDetails() {
    const OtherPlayer pen = player.addPlayer(Account::afterTutorial().named("Bea"));
    pen.send(CommandId::MsgSend,
             {{"nick", "Ann"}, {"title", "Rally"}, {"msg", "Meet at the gate at noon."}, {"category", 0}});
    player.edit([](server::User& user) {
      server::storeGift(user,
                        {.kind = GiftKind::Operator,
                         .goods = {{eReward::Gold, 0, 5000}, {eReward::Gem, 0, 30}, {eReward::RedStone, 0, 1200}}});
    });
    player.relogin();

    GamePostManager& mail = *GamePostManager::getInstancePtr();
    ASSERT_EQ(mail.posts(ePostTabType::Gift).size(), 1u);
    const PostId gift = mail.posts(ePostTabType::Gift).front()->id;
    mail.m_nCurrentPost = gift;
    mail.getPostDetail(gift);
    player.settle();
    player.waitFor("button_reward");
    player.run(0.5s);
    tour.shoot("1015_gift");
    tour.closeAll();

    player.tap("button_mailbox");
    player.settle();
    player.waitFor("button_message");
    player.tap("button_message");
    player.settle();
    player.waitForText("Rally");
    tour.shoot("1012_letters");
    player.tap("button_info");
    player.settle();
    player.waitFor("text_mail_message");
    player.run(0.5s);
    tour.shoot("1014_letter");
    tour.closeAll();

    player.tap("button_management");
    player.settle();
    player.run(0.5s);
    player.tap("button_level_up");
    player.settle();
    player.run(0.5s);
    tour.shoot("1022_card");
    player.back();
    player.settle();
    player.tap("button_inchant");
    player.settle();
    player.run(0.5s);
    tour.shoot("1023_card");
    tour.closeAll();

    player.open(PopupId::PlayerInfo);
    player.tap("button_skill_change");
    player.settle();
    player.run(0.5s);
    tour.shoot("1029_deck");
    tour.closeAll();
    player.open(PopupId::PlayerInfo);
    player.tap("button_tap_juwel");
    player.step(2);
    player.tap("button_juwel_change");
    player.settle();
    player.run(0.5s);
    tour.shoot("1030_deck");
    tour.closeAll();

    player.open(PopupId::Shop);
    player.tap("button_purchase_2");
    player.settle();
    player.run(0.5s);
    tour.shoot("1021_goods");
    tour.closeAll();

    player.open(PopupId::ArenaRank);
    player.run(0.5s);
    tapTopmost("button_deck_info");
    tour.shoot("1035_opponent");
    tour.closeAll();

    auto& ranking = dynamic_cast<GameRankPopup&>(player.open(PopupId::GameRank));
    ranking.SetRankType(GameRankPopup::Tab::Players);
    player.settle();
    tapTopmost("button_deck_info");
    tour.shoot("1058_player");
    player.tap("button_exit");
    player.run(0.5s);
    player.tap("button_tap_guild");
    player.settle();
    tapTopmost("button_guild_info");
    tour.shoot("1059_guild");
    tour.closeAll();

    const std::tuple<PopupId, std::function<void()>> reports[] = {
        {PopupId::PostDetailGathering, [&] { fileMassReport(player, {.viewer = player.id()}); }},
        {PopupId::PostDetailSchoolBattle, [&] { fileMassReport(player, {.school = true, .viewer = player.id()}); }},
        {PopupId::PostDetailRecon, [&] { fileReconReport(player, 5); }},
        {PopupId::PostDetailSchoolRecon, [&] { fileSchoolReconReport(player); }},
        {PopupId::PostDetailTransport, [&] { fileTransportReport(player); }},
        {PopupId::PostDetailBattle, [&] { fileDuelReport(player); }},
        {PopupId::PostDetailCollectBattle, [&] { fileDuelReport(player, true); }},
        {PopupId::PostDetailRaid, [&] { fileFieldReport(player, ReportKind::Raid); }},
        {PopupId::PostDetailCollect, [&] { fileFieldReport(player, ReportKind::CollectResult); }},
        {PopupId::PostDetailMonster, [&] { fileFieldReport(player, ReportKind::Monster); }},
        {PopupId::PostDetailBackStreetBattle, [&] { fileFieldReport(player, ReportKind::BackStreetBattle); }},
        {PopupId::PostDetailBackStreetRecon, [&] { fileFieldReport(player, ReportKind::BackStreetRecon); }},
    };
    for (const auto& [popup, file] : reports) {
      SCOPED_TRACE(fmt::format("report {}", toInt(popup)));
      file();
      player.relogin();
      player.settle();
      openNewestReport(player, popup);
      tour.shoot(fmt::format("{}_report", toInt(popup)));
      if (popup == PopupId::PostDetailBattle) {
        player.tap("button_soldier_info");
        player.settle();
        player.run(0.5s);
        tour.shoot(fmt::format("{}_report", toInt(PopupId::PostDetailSoldier)));
      }
      tour.closeAll();
    }
  }

  Player player{settledIn(), size()};
  ScreenTour tour{player, size()};
};

TEST_P(EveryScreen, Shows) {
  auto& lobby = tour.lobby();
  switch (std::get<0>(GetParam())) {
    case Group::Popups:
    case Group::MorePopups:
    case Group::LastPopups: {
      const int band = static_cast<int>(std::get<0>(GetParam()));
      const int from = toInt(kBands[band]);
      const int to = band + 1 < std::ssize(kBands) ? toInt(kBands[band + 1]) : std::numeric_limits<int>::max();
      joinGuild(player);
      if (band == 0) tour.shoot("lobby");
      std::optional<Tiles> tiles;
      for (const auto& [id, factory] : lobbyScreens().popups) {
        if (toInt(id) < from || toInt(id) >= to) continue;
        SCOPED_TRACE(fmt::format("popup {}", toInt(id)));
        const bool onMap = id >= PopupId::WorldClear && id <= PopupId::WorldSearchFilter;
        if (onMap && !tiles) tiles = settleTheNeighbourhood();
        if (!onMap && tiles) tour.setHome(LobbyView::School);
        tour.closeAll();
        if (onMap) {
          openOnTile(id, *tiles);
        } else {
          // The lobby is another one after the sign-in that the city map's neighbours need.
          CGameUI* screen = tour.lobby().GetPopupUI(id);
          asTheRingOpens(id, screen);
          asTheBagOpens(id, screen);
        }
        player.settle();
        player.run(0.6s);
        tour.shoot(std::to_string(toInt(id)));
      }
      break;
    }
    case Group::GuildPages: {
      tour.shoot("guild_entry");
      joinGuild(player);
      auto* popup = lobby.open<GameGuildPopup>(PopupId::Guild);
      ASSERT_NE(popup, nullptr);
      for (int page = 0; page < GuildPageMakers::kPageCount; ++page) {
        popup->ChildShow(page);
        player.settle();
        player.run(0.5s);
        tour.shoot(fmt::format("guild_page_{}", page));
      }
      popup->ChildShow(GuildPageMakers::Main);
      player.settle();
      player.tap("button_give");
      player.settle();
      player.run(0.5s);
      tour.shoot("1008_donate");
      break;
    }
    case Group::Hud:
    case Group::CityHud: {
      const bool city = std::get<0>(GetParam()) == Group::CityHud;
      const std::string prefix = city ? "city_hud" : "hud";
      if (city) {
        tour.setHome(LobbyView::World);
        openCityMap(player);
        tour.shoot("city_map");
      }
      const auto buttons = hudButtons();
      ASSERT_FALSE(buttons.empty());
      for (size_t index = 0; index < buttons.size(); ++index) {
        tour.closeAll();
        const auto now = hudButtons();
        if (index >= now.size()) break;
        engine::Node* button = now[index];
        SCOPED_TRACE(button->path());
        tour.press(*button, fmt::format("{}_{:02}_{}", prefix, index, button->name()));
      }
      break;
    }
    case Group::Rings: {
      for (int npc = 0; npc < kSchoolNpcCount; ++npc) {
        tour.closeAll();
        auto& ring = reachRing(SchoolNpc{npc});
        const int count = static_cast<int>(ring.ring().size());
        tour.shoot(fmt::format("ring_{}", npc));
        for (int position = 1; position <= count; ++position) {
          tour.closeAll();
          auto& again = reachRing(SchoolNpc{npc});
          tour.press(*static_cast<engine::Node*>(again.widget(position - 1)->button()),
                     fmt::format("ring_{}_{}", npc, position));
        }
      }
      break;
    }
    case Group::Details: showFilledDetails(); break;
  }
}

std::string nameOf(const testing::TestParamInfo<std::tuple<Group, engine::Size>>& info) {
  const char* groups[] = {"Popups", "MorePopups", "LastPopups", "GuildPages", "Hud", "CityHud", "Rings", "Details"};
  const auto [group, size] = info.param;
  return fmt::format("{}_{}x{}", groups[static_cast<int>(group)], static_cast<int>(size.width),
                     static_cast<int>(size.height));
}

// Closing the chat once left its title, and the way back, on the bar over the screen beneath.
TEST(TopBar, ClosingTheChatGivesTheBarBackToTheScreenBeneath) {
  Player player{Account::afterTutorial()};
  player.tap("bg_chat");
  player.settle();
  player.run(0.5s);
  EXPECT_EQ(player.text("text_popup_title_name"), "Chat");
  player.back();
  player.settle();
  player.run(0.5s);
  EXPECT_TRUE(player.sees("text_player_name")) << "the school shows the player on the bar";
  EXPECT_FALSE(player.sees("text_popup_title_name"));

  player.open(PopupId::Quest);
  player.tap("bg_chat");
  player.settle();
  player.back();
  player.settle();
  player.run(0.5s);
  EXPECT_EQ(player.text("text_popup_title_name"), "Quests");
}

INSTANTIATE_TEST_SUITE_P(AtEachSize, EveryScreen,
                         testing::Combine(testing::Values(Group::Popups, Group::MorePopups, Group::LastPopups,
                                                          Group::GuildPages, Group::Hud, Group::CityHud, Group::Rings,
                                                          Group::Details),
                                          testing::ValuesIn(everyScreenSize())),
                         nameOf);

}  // namespace
