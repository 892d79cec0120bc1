/*
 * Drives the player's profile and its two editors, for jewels and for world skills, by touch, and
 * compares what the screens show with the client's own state: decks, cash, jewel counts and the
 * commands sent. The main fixture deals a fixed hand of cards and jewels, so that each test can
 * name the cards it taps and the deck it expects. An editor works on a deck of its own until the
 * complete button saves it, so the tests check the edited and the saved deck separately. The
 * remaining tests cover window sizes and the way in from the city map.
 */
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "cards/book/game_illustrate_card.h"
#include "common/util/numbers.h"
#include "data/normal_data_mgr.h"
#include "data/records/messages.h"
#include "data/records/supplies.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "management/jewels/game_player_info_jewel_cell.h"
#include "management/jewels/game_player_info_jewel_ui.h"
#include "management/worldskill/game_player_info_world_skill.h"
#include "net/connection/network_mgr.h"
#include "player/cards/game_deck_manager.h"
#include "player/cards/game_item.h"
#include "player/game_db/data_default.h"
#include "player/item_manager.h"
#include "player/items/jewel_manager.h"
#include "server/account/user.h"
#include "server/world/city.h"
#include "server/world/tile.h"
#include "support/city_map.h"
#include "support/engine/screen_fit.h"
#include "support/player.h"
#include "support/top_popup.h"
#include "ui/framework/layer/base_layer.h"
#include "world/map/screen/game_world_tile_map.h"
#include "world/popups/commands/game_world_target_popup.h"
#include "world/popups/commands/game_world_target_popup_button.h"

namespace {

using Ids = std::vector<uint32_t>;
using testing::IsEmpty;

constexpr DataId kJun = 10101;
constexpr DataId kMina = 10201;
constexpr DataId kPip = 10301;
constexpr DataId kRoxy = 10701;

/// A player at level 10 with five characters, Jun the representative, and some jewels of two types.
class PlayerInfo : public testing::Test {
 protected:
  // The starting cards are listed before the new ones are added, or the loop below would remove
  // those too. They go only after Jun has become the leader, so the profile never points at a
  // removed card. The id and the data id of the leader must name the same card.
  void deal(server::User& user) {
    const auto starters = user.cards.all(CardKind::Character);
    jun = user.cards.add(kJun, 2).id;
    twin = user.cards.add(kJun, 1).id;
    mina = user.cards.add(kMina, 3).id;
    pip = user.cards.add(kPip, 4).id;
    roxy = user.cards.add(kRoxy, 5).id;
    user.profile.leader = jun;
    user.profile.leaderDataId = kJun;
    for (const server::Card* card : starters) user.cards.remove(*card);
    // Types go by the slots that the tests fill: 1001 to 1003 belong to type 1, and 2001 to type
    // 2. 1003 needs a higher level than the player's 10, which the refusal test relies on.
    for (const auto& [jewel, count] : {std::pair{1001, 2}, {1002, 3}, {1003, 1}, {2001, 1}}) {
      user.bag.add(server::Pocket::Jewel, jewel, count);
    }
  }

  // Hides the player's own tap within the fixture: the two steps let the screen react before the
  // next line looks at it.
  void tap(const Player::Target& target) {
    player.tap(target);
    player.step(2);
  }

  void openInfo() {
    tap("button_player_info");
    player.waitFor("text_player_name");
    player.run(0.5s);
  }

  /// The frame of a world-skill card of the player that is shown, in the deck or in the list.
  engine::Node* cardFrame(CardId card, bool inList) {
    // Every card's frame has the same name, so each is traced upwards to the nearest card widget,
    // and the search moves on if that is the wrong one. A card may be shown in the deck and in the
    // list at once; the list's widget is a subclass, which tells the two apart.
    for (engine::Node* frame : player.findAll("char_back_frame")) {
      for (engine::Node* node = frame; node; node = node->parent()) {
        auto* widget = dynamic_cast<GameWorldSkillCharCard*>(node);
        if (!widget) continue;
        const bool listed = dynamic_cast<GameWorldSkillCharListCard*>(widget) != nullptr;
        if (widget->card() && widget->card()->m_nSvIndex == card && listed == inList && isShown(widget)) return frame;
        break;
      }
    }
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and null returned.
    ADD_FAILURE() << "card " << card << " is not shown";
    return nullptr;
  }

  // Counts on the button lying exactly two levels below its jewel cell; a change to the cell's
  // layout must be followed here.
  engine::Node* jewelCard(uint32_t jewel) {
    for (engine::Node* button : player.findAll("bg_jewel_card")) {
      auto* card = dynamic_cast<GamePlayerInfoJewel*>(button->parent()->parent());
      if (card && card->jewelId() == jewel && isShown(card)) return button;
    }
    ADD_FAILURE() << "jewel " << jewel << " is not listed";
    return nullptr;
  }

  // A node's own flag is not enough: it may be set while a parent is hidden, as on a closed
  // screen. So the whole chain up to the root must be visible.
  static bool isShown(const engine::Node* node) {
    for (; node; node = node->parent()) {
      if (!node->isVisible()) return false;
    }
    return true;
  }

  // The deck as the client's manager holds it, not as an open editor shows it. An empty slot is 0.
  static Ids deck(eDeckType type) { return GameDeckManager::getInstancePtr()->getDeckList(type); }

  // The ids must stay declared before the player. Members are initialised in this order, and
  // setting up the player runs deal, which fills them; declared after it, they would be set back
  // to 0.
  CardId jun = 0, twin = 0, mina = 0, pip = 0, roxy = 0;
  Player player{Account::afterTutorial().atLevel(10).with([this](server::User& user) { deal(user); })};
};

TEST_F(PlayerInfo, TheTopBarOpensTheProfileOnTheWorldSkillTab) {
  openInfo();
  const sNetUserInfo& user = NNetworkMgr::getInstancePtr()->userInfo();
  EXPECT_EQ(player.text("num_level"), "10");
  EXPECT_EQ(player.text("num_player_ability"), commify(user.ability));
  EXPECT_TRUE(player.seesText("School"));
  EXPECT_TRUE(player.sees("button_skill_change"));
  player.screenshot("player_info");

  // The first child of the figure's node, or null while it has none. Comparing the pointers tells
  // whether the figure was kept or built anew.
  const auto figureIn = [&] {
    const auto& children = player.get("node_char_spine").children();
    return children.empty() ? nullptr : children.front().get();
  };
  const engine::Node* figure = figureIn();
  ASSERT_TRUE(figure);
  tap("button_tap_juwel");
  EXPECT_EQ(figureIn(), figure) << "the same representative keeps the figure";
  EXPECT_TRUE(player.sees("button_juwel_change"));
  EXPECT_FALSE(player.sees("button_skill_change"));
  player.back();
  player.settle();
  openInfo();
  EXPECT_TRUE(player.sees("button_skill_change")) << "the top bar always opens the world-skill tab";

  tap("button_service_center");
  EXPECT_TRUE(player.hostCalls("openWebURL").empty()) << "the address is empty";
  // Without an address the game says that it has no service centre, rather than leave the touch unanswered.
  player.waitForMessage(MessageId::NotInThisVersion);
  player.waitUntil([&] { return !player.seesMessage(MessageId::NotInThisVersion); });
  // The address comes from a patchable file: only a web or store link is handed to the system.
  auto& constants = const_cast<DataDefault&>(gameConstants());
  // The constants belong to the game and not to this test, so the old address is kept and put back
  // below.
  const std::string kept = std::exchange(constants.serviceCenter, "file:///data/save.db");
  tap("button_service_center");
  EXPECT_TRUE(player.hostCalls("openWebURL").empty()) << "a file address is not opened";
  constants.serviceCenter = "https://help.example.com/";
  tap("button_service_center");
  EXPECT_EQ(player.hostCalls("openWebURL").size(), 1U) << "a web address is opened";
  constants.serviceCenter = kept;
  tap("button_game_option");
  player.waitFor("bgm_slidebar");
  player.back();
  player.settle();
  tap("button_rank");
  player.run(1s);
  player.screenshot("player_info_ranking");
}

TEST_F(PlayerInfo, JewelsAreFilledSwappedSavedAndSold) {
  openInfo();
  tap("button_tap_juwel");
  tap("button_juwel_change");
  player.run(0.5s);
  player.screenshot("player_jewels");
  constexpr std::string_view kNoBonus = "No bonus yet: fill the slots above.";
  EXPECT_TRUE(player.seesText(kNoBonus)) << "an empty deck says so in place of its bonus list";

  // The automatic choice fills the slots first, so that the touch on the type 1 slot below meets a
  // card and opens the comparison instead of filling an empty slot.
  tap("button_auto");
  EXPECT_FALSE(player.seesText(kNoBonus));
  // The pointer is used to the end of the test, even after the screen has closed: closing hides
  // the popup and does not destroy it.
  auto* popup = dynamic_cast<GamePlayerInfoJewelUI*>(player.layer().GetPopupUI(PopupId::PlayerJewel));
  ASSERT_TRUE(popup);
  tap(jewelCard(1001));
  tap("node_card_type_1 > bg_card_frame");
  player.waitFor("node_jewel_pre");
  player.run(0.5s);
  player.screenshot("player_jewel_change");
  tap("button_change");
  player.run(0.5s);
  tap("button_complete");
  player.waitForMessage(MessageId::JewelsSaved);
  player.waitUntil([&] { return !player.seesMessage(MessageId::JewelsSaved); });
  // The swap put 1001 into the first slot, and the automatic choice had put 2001 into the second.
  // The other four stay empty, as the player owns no further type.
  EXPECT_EQ(deck(eDeckType::Jewel), (Ids{1001, 2001, 0, 0, 0, 0}));
  player.settle();

  const int64_t gold = player.cash(eCashType::Gold);
  tap(jewelCard(1002));
  tap("button_sell");
  player.waitFor("slidebar");
  // The amount starts at 0, so two touches make 2. Of the three jewels dealt one is left, and the
  // gold grows by twice the table's price.
  tap("button_plus");
  tap("button_plus");
  EXPECT_EQ(player.text("num_now"), "2");
  player.screenshot("player_jewel_sell");
  // The sale's own button has the same name as the one that opened it; the last one found is the
  // sale's.
  tap(player.findAll("button_sell").back());
  player.settle();
  const int price = gameTables().probe<DataJewelTable>(1002)->sellGold;
  EXPECT_EQ(player.cash(eCashType::Gold), gold + int64_t{2} * price);
  EXPECT_EQ(ItemManager::getInstancePtr()->jewels().FindJewelItem(1002)->count, 1);
  // The gold gained is told in a notice, which a back step would close first.
  player.waitUntil([&] { return !player.seesMessage(MessageId::Status); });

  // Reset empties only the deck being edited. The saved one still holds 1001 and 2001, so the two
  // differ and leaving asks whether to save.
  tap("button_reset");
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(player.text("text_equip_info_1"), "");
  EXPECT_TRUE(player.seesText(kNoBonus));
  EXPECT_TRUE(popup->deck().changed());

  EXPECT_THAT(popup->deck().saved(), testing::ElementsAre(1001, 2001, 0, 0, 0, 0));
  player.back();
  player.waitForMessage(MessageId::AskSaveDeck);
  // Declining drops the emptied deck, and the saved one stays in force.
  player.cancel();
  player.settle();
  EXPECT_FALSE(popup->isVisible());
  EXPECT_EQ(deck(eDeckType::Jewel), (Ids{1001, 2001, 0, 0, 0, 0}));
  EXPECT_TRUE(player.sees("button_juwel_change")) << "saving turned the profile to its jewel tab";
  player.run(0.5s);
  player.screenshot("player_info_jewel_tab");
}

TEST_F(PlayerInfo, RefusedJewelsChangeNothing) {
  openInfo();
  tap("button_tap_juwel");
  tap("button_juwel_change");
  auto* popup = dynamic_cast<GamePlayerInfoJewelUI*>(player.layer().GetPopupUI(PopupId::PlayerJewel));
  ASSERT_TRUE(popup);

  tap(jewelCard(1001));
  tap("empty_slot_type_2");
  EXPECT_FALSE(popup->deck().changed()) << "a diamond does not go into the rubies' slot";

  // This time the type fits but the level does not. The expected words come from the error table,
  // so a new wording there does not break the test.
  tap(jewelCard(1003));
  tap("empty_slot_type_1");
  const auto* tooHigh = gameTables().GetNormalData<DataErrorMsg>(ResultCode::NotEnoughLV);
  ASSERT_TRUE(tooHigh);
  player.waitForText(tooHigh->errorText);
  EXPECT_FALSE(popup->deck().changed());
  player.confirm();
  player.settle();

  // No touch on the plus button here, so the amount is still 0 when the sale is confirmed. Gold
  // and count must both stay as they were.
  const int64_t gold = player.cash(eCashType::Gold);
  tap(jewelCard(1002));
  tap("button_sell");
  player.waitFor("slidebar");
  tap(player.findAll("button_sell").back());
  player.settle();
  player.screenshot("player_jewel_sell_refused");
  EXPECT_EQ(player.cash(eCashType::Gold), gold) << "a sale of none is refused";
  EXPECT_EQ(ItemManager::getInstancePtr()->jewels().FindJewelItem(1002)->count, 3);
}

TEST_F(PlayerInfo, WorldSkillsAreChangedSavedAndLeft) {
  openInfo();
  tap("button_skill_change");
  player.run(0.5s);
  player.screenshot("player_world_skills");

  // Pip goes into an empty slot at once. Mina then goes onto a slot already taken, so the
  // comparison opens and the change has to be confirmed. The second argument picks the card in the
  // list or the one in the deck.
  tap(cardFrame(pip, true));
  tap("empty_slot_normal_1");
  tap(cardFrame(mina, true));
  tap(cardFrame(pip, false));
  player.waitFor("node_skill_normal_pre");
  player.run(0.5s);
  player.screenshot("player_world_skill_change");
  tap("button_change");
  player.run(0.5s);

  // Roxy takes the place of Jun, the representative, which is compared in the leader's panel and
  // not in that for normal skills.
  tap(cardFrame(roxy, true));
  tap(cardFrame(jun, false));
  player.waitFor("node_skill_leader_pre");
  player.run(0.5s);
  player.screenshot("player_world_skill_leader");
  tap("button_change");
  player.run(0.5s);

  // Empties the record of commands, so that the next look at it holds only what saving sent.
  player.takeCommands();
  tap("button_complete");
  player.waitForMessage(MessageId::WorldSkillsSaved);
  player.settle();
  // The representative is stored apart from the deck: Roxy becomes the main card, while the deck's
  // first entry is Mina, from the first normal slot. Hence the two commands below.
  EXPECT_EQ(NNetworkMgr::getInstancePtr()->userInfo().mainCardId, roxy);
  EXPECT_EQ(deck(eDeckType::WorldSkill)[0], mina);
  const auto commands = player.takeCommands();
  EXPECT_THAT(commands, testing::Contains("user_represent_chr"));
  EXPECT_THAT(commands, testing::Contains("chr_card_world_skill_deck"));

  tap("button_auto");
  player.run(1s);
  player.screenshot("player_world_skills_auto");
  tap("button_reset");
  tap("button_complete");
  player.settle();
  // Saving a deck with nothing in it goes out as a command of its own.
  EXPECT_THAT(player.takeCommands(), testing::Contains("chr_card_world_skill_deck_leave"));
  // The round brackets matter: they make six zeros, while braces would make a list of the two
  // numbers 6 and 0.
  EXPECT_EQ(deck(eDeckType::WorldSkill), (Ids(6, 0)));
}

// Does not build on PlayerInfo, whose player is made without a window size; each test here makes
// its own player for the size given.
class PlayerInfoWindow : public testing::TestWithParam<engine::Size> {};

TEST_P(PlayerInfoWindow, TheProfileAndItsEditorsFitIt) {
  Player player{Account::afterTutorial(), GetParam()};
  player.tap("button_player_info");
  player.waitFor("text_player_name");
  player.run(0.5s);
  expectFits(player, topPopup(player.layer()), Placement::Centred, "player_info");
  player.tap("button_skill_change");
  player.run(0.5s);
  expectFits(player, topPopup(player.layer()), Placement::Centred, "player_world_skills");
  // Back leads from the world-skill editor to the profile, from which the jewel editor is then
  // opened.
  player.back();
  player.settle();
  player.tap("button_tap_juwel");
  player.step(2);
  player.tap("button_juwel_change");
  player.run(0.5s);
  expectFits(player, topPopup(player.layer()), Placement::Centred, "player_jewels");
}

INSTANTIATE_TEST_SUITE_P(Windows, PlayerInfoWindow, testing::Values(kWideWindow, kNarrowWindow), windowName);

}  // namespace

namespace {

constexpr server::Tile kSchool{220, 500};

// Enters the profile by way of the map: a touch on the player's own school opens a ring of
// commands, and its profile button must lead to the same tab as the top bar does.
TEST(PlayerInfoFromTheMap, TheOwnSchoolsProfileOpensOnTheWorldSkillTab) {
  Player player{Account::afterTutorial().atLevel(20).with([](server::User& user) { placeSchool(user, kSchool); })};
  GameWorldTileMap& map = openCityMap(player);
  auto* ring = dynamic_cast<GameWorldTargetPopup*>(map.tileRingScreen());
  ASSERT_TRUE(ring);
  const engine::Vec2 tile{static_cast<float>(kSchool.x), static_cast<float>(kSchool.y)};
  // The map gives the tile's place in its own coordinates; the ring's parent turns that into the
  // point to touch.
  player.tapAt(ring->parent()->toWorld(map.GetTileToPosTransPos(tile)));
  player.settle();
  // Stops here if the touch met some other tile, before the profile button is looked for in the
  // wrong ring.
  ASSERT_EQ(ring->ringType(), RingType::OwnSchool);
  player.tap(ring->button(RingCommand::Profile)->base());
  player.settle();
  player.waitFor("text_player_name");
  player.run(0.5s);
  EXPECT_TRUE(player.sees("button_skill_change"));
  player.screenshot("player_info_from_map");
}

}  // namespace
