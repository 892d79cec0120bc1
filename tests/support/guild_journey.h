#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/widgets/text.h"
#include "guild/main/game_guild_base_popup.h"
#include "guild/popup/game_guild_popup.h"
#include "guild/popup/guild_pages.h"
#include "net/requests/guild/network_community.h"
#include "server/account/bag.h"
#include "server/account/user.h"
#include "server/frame/args.h"
#include "support/player.h"
#include "ui/framework/layer/base_layer.h"

/// What the founding page sends for a guild of that name, open to all, with the first emblem and no texts.
inline server::Args foundingOf(const std::string& name) {
  return {{"name", name}, {"icons", std::vector{0, 0, 0}}, {"cloth", 0}, {"jointype", 0}, {"joinlv", 1}, {"desc", ""},
          {"notice", ""}};
}

/// A player with gold, gems and guild materials to spare, who has no guild yet, on a window of 1280x720 or of the size
/// that `GuildWindow` gives. The guild journeys of every file share it, as their suite.
class Guild : public testing::Test {
 protected:
  explicit Guild(engine::Size frame = {1280, 720}) : player{account(), frame} {}

  static constexpr const char* kName = "RoofClub";
  static constexpr int kGold = 100000;
  static constexpr GuildId kApprovalGuild = 1;  ///< Night Study Club, whose master reads applications.
  static constexpr GuildId kFreeGuild = 2;      ///< Detention Crew, which anyone may join.

  static engine::Size frame() { return engine::Director::instance().frameSize(); }

  void tap(const Driver::Target& target) {
    player.tap(target);
    player.settle();
    player.step(2);
  }

  /// From the HUD's guild button.
  void openGuild() {
    popup = dynamic_cast<GameGuildPopup*>(player.layer().FindPopupUI(PopupId::Guild));
    if (popup && popup->isVisible()) return;
    player.tap("button_guild");
    player.settle();
    player.run(0.5s);
    popup = dynamic_cast<GameGuildPopup*>(player.layer().FindPopupUI(PopupId::Guild));
    ASSERT_TRUE(popup && popup->isVisible());
  }

  /// One step back: from a page to the one it was reached from, or out of the popup.
  void closeGuild() {
    player.back();
    player.settle();
    player.run(0.5s);
  }

  void leaveGuildPopup() {
    for (int step = 0; step < 4 && popup && popup->isVisible(); ++step) closeGuild();
    ASSERT_FALSE(popup->isVisible());
  }

  [[nodiscard]] bool onPage(int page) const {
    const CGameUI* shown = popup ? popup->page(page) : nullptr;
    return shown && shown->isVisible() && popup->currentChild() == page;
  }

  /// Founds the guild from the entry page, with the emblem's first shape stepped once; `settings` runs on the page.
  void found(const std::function<void()>& settings = {}) {
    openGuild();
    ASSERT_TRUE(onPage(GuildPageMakers::Entry));
    tap("button_guild_found");
    ASSERT_TRUE(onPage(GuildPageMakers::Found));
    player.type("text_field_guild_name", kName);
    tap("node_part_A > button_right");
    if (settings) settings();
    tap("button_guild_found");
    player.waitForMessage(MessageId::AskFoundGuild);
    player.confirm();
    player.settle();
    player.run(1s);
    popup = dynamic_cast<GameGuildPopup*>(player.layer().FindPopupUI(PopupId::Guild));
    ASSERT_TRUE(popup && onPage(GuildPageMakers::Main));
  }

  [[nodiscard]] static NNetworkCommunity& community() { return *NNetworkCommunity::getInstancePtr(); }
  [[nodiscard]] static Guild_Info& guild() { return community().guildInfo(); }

  [[nodiscard]] GameGuildBasePopup& mainPage() const {
    return dynamic_cast<GameGuildBasePopup&>(*popup->page(GuildPageMakers::Main));
  }

  void donate(const std::string& button) {
    tap("button_give");
    player.waitFor(button);
    tap(button);
  }

  static Account account() {
    return Account::afterTutorial()
        .withCash(eCashType::Gold, kGold)
        .withCash(eCashType::Gem, 1000)
        .with([](server::User& user) {
          for (int material = 0; material < server::kGuildMaterialCount; ++material) {
            user.bag.add(server::Pocket::GuildMaterial, material, 500);
          }
        });
  }

  /// The page, or a side page's popup, that the main page's button opens.
  void openMainPage(const char* button = nullptr) {
    openGuild();
    ASSERT_TRUE(onPage(GuildPageMakers::Main));
    if (button) tap(button);
    player.run(0.5s);
  }

  /// A new member is asked whether to look at the master's school, and declines.
  void joinFreeGuild() {
    community().Guild_Join_Send(kFreeGuild);
    player.settle();
    ASSERT_EQ(guild().nGuildUid, kFreeGuild);
    declineTheMastersSchool();
  }

  void declineTheMastersSchool() {
    player.waitForMessage(MessageId::AskGoToGuildMaster);
    player.cancel();
    player.settle();
  }

  void foundGuild(int joinType) {
    GuildSettings settings;
    settings.nJoinType = joinType;
    settings.nJoinLevel = 1;
    community().Guild_Create_Send("Roofers", settings);
    player.settle();
    ASSERT_NE(guild().nGuildUid, 0u);
  }

  /// The rows of that class shown anywhere in the lobby, from the top.
  template <class Row>
  [[nodiscard]] std::vector<Row*> rows() {
    std::vector<Row*> found;
    const std::function<void(engine::Node&)> search = [&](engine::Node& node) {
      if (!node.isVisible()) return;
      if (auto* row = dynamic_cast<Row*>(&node)) found.push_back(row);
      for (engine::Node* child : node.children()) search(*child);
    };
    search(player.layer());
    std::ranges::sort(found, std::greater{}, [](Row* row) { return row->toWorld({}).y; });
    return found;
  }

  template <class Row, class Key>
  Row* rowWith(Key key, Key (Row::*keyOf)() const) {
    for (Row* row : rows<Row>()) {
      if ((row->*keyOf)() == key) return row;
    }
    ADD_FAILURE() << "no row shows " << key;
    return nullptr;
  }

  void tapIn(CGameUI* row, const char* button) {
    ASSERT_TRUE(row);
    tap(row->get(button));
  }

  [[nodiscard]] std::string textIn(CGameUI* row, const char* name) {
    auto* text = row ? row->get<engine::Text>(name) : nullptr;
    return text ? text->text() : std::string{};
  }

  [[nodiscard]] int commandsNamed(std::string_view name) {
    const auto commands = player.takeCommands();
    return static_cast<int>(std::ranges::count(commands, name));
  }

  Player player;
  GameGuildPopup* popup = nullptr;
};

/// The guild's screens on the window that the test takes as its parameter.
class GuildWindow : public Guild, public testing::WithParamInterface<engine::Size> {
 protected:
  GuildWindow() : Guild(GetParam()) {}
};
