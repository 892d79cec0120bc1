#include "support/every_screen_openers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <span>

#include "cards/book/game_spine_illustrate_popup.h"
#include "cards/widgets/full/list_item_cards.h"
#include "cards/widgets/square/game_card_item_frame_square.h"
#include "engine/widgets/button.h"
#include "lobby/popups/game_rank_popup.h"
#include "management/info/game_management_info.h"
#include "management/jewels/game_jewel_change_ui.h"
#include "management/jewels/game_jewel_sell_ui.h"
#include "management/model/world_skill_deck_edit.h"
#include "management/popup/game_management_popup.h"
#include "management/worldskill/game_world_skill_change.h"
#include "net/connection/net_user_info.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/items/jewel_manager.h"
#include "player/shop/shop_manager.h"
#include "registry/school_npc.h"
#include "server/account/bag.h"
#include "server/account/cards.h"
#include "server/account/user.h"
#include "server/school/school.h"
#include "server/world/city.h"
#include "support/every_screen.h"
#include "support/player.h"
#include "support/rival_attack.h"
#include "support/shown_widgets.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace std::chrono_literals;

namespace {

/// Brings the popup up filled, as its opener does; the shot is taken when it has come to rest.
struct Opener {
  const char* shot;
  void (*open)(Player&, ScreenTour&);
};

constexpr int kChipped = 1001, kFine = 1004, kDiamondSlot = 0;
constexpr DataId kPencil = 50101, kPencilOfTheSet = 50102;

void giveMaterials(Player& player, ScreenTour& /*tour*/) {
  player.open(PopupId::GuildSkill);
  player.run(0.5s);
  tapTopmost(player, "button_donation");
}

void summonForFree(Player& player, ScreenTour& /*tour*/) {
  player.open(PopupId::Summons);
  player.run(0.5s);
  player.tap("button_char_normal");
  player.settle();
  player.run(3s);
  player.tap("button_card_select");
}

/// The leader wears a pencil in the first slot; a second pencil and a piece of its set wait in the bag.
CardId spare = 0;

void dealEquipment(Player& player) {
  if (spare != 0) return;
  player.edit([](server::User& user) {
    server::Card& worn = user.cards.add(kPencil);
    worn.wearer = user.profile.leader;
    worn.slot = 0;
    spare = user.cards.add(kPencil).id;
    user.cards.add(kPencilOfTheSet);
  });
  player.relogin();
  player.settle();
}

/// The card list on its equipment tab, with the spare pencil's details.
GameManagementPopup& showSparePencil(Player& player) {
  dealEquipment(player);
  auto& popup = dynamic_cast<GameManagementPopup&>(player.open(PopupId::Management));
  player.run(0.5s);
  player.tap("button_tap_item");
  player.settle();
  const auto pieces = shownWidgets<GameManagementItemCard>(popup);
  const auto found = std::ranges::find_if(
      pieces, [](const GameManagementItemCard* piece) { return piece->card() && piece->card()->m_nSvIndex == spare; });
  if (found != pieces.end()) player.tap((*found)->getCardFrameButton());
  player.settle();
  return popup;
}

void showEquipment(Player& player, ScreenTour& /*tour*/) {
  showSparePencil(player);
}

/// The spare pencil offered for the leader's first slot, where the other one is worn.
void swapEquipment(Player& player, ScreenTour& /*tour*/) {
  GameManagementPopup& popup = showSparePencil(player);
  player.tap(popup.info()->slot(0)->getCardFrameButton());
  player.step(3);
}

void chooseStage(Player& player, ScreenTour& /*tour*/) {
  player.tap("button_stage");
  player.waitFor("name_chapter");
  player.run(1s);
  player.tap("stage_1 > button_select");
  player.waitFor("button_start");
}

void showDailyRewards(Player& player, ScreenTour& /*tour*/) {
  player.open(PopupId::Quest);
  player.run(0.5s);
  player.tap("button_point_reward_30");
}

/// A new player's scout has nobody to show until asked for new faces.
void askForNewFaces(Player& player, ScreenTour& /*tour*/) {
  player.open(PopupId::Recommend);
  player.run(0.5s);
  player.tap("button_recommend");
  player.settle();
  player.run(1s);
}

void rankPlayers(Player& player, ScreenTour& /*tour*/) {
  dynamic_cast<GameRankPopup&>(player.open(PopupId::GameRank)).SetRankType(GameRankPopup::Tab::Players);
}

/// As a slot of the world-skill deck opens it, for the second card in place of the first.
void changeWorldSkill(Player& player, PopupId popup, int slot) {
  const CardList& characters = ItemManager::getInstancePtr()->inventory().characters();
  ASSERT_GE(characters.size(), 2u);
  dynamic_cast<GameWorldSkillChange&>(player.open(popup))
      .SetChangeInfo(slot, characters[0]->m_nSvIndex, characters[1]->m_nSvIndex);
}

void holdDiamonds(Player& player) {
  if (ItemManager::getInstancePtr()->jewels().FindJewelItem(kFine)) return;
  player.edit([](server::User& user) {
    user.bag.add(server::Pocket::Jewel, kChipped, 2);
    user.bag.add(server::Pocket::Jewel, kFine, 3);
  });
  player.relogin();
  player.settle();
}

void changeJewel(Player& player, ScreenTour& /*tour*/) {
  holdDiamonds(player);
  dynamic_cast<GameJewelChangeUI&>(player.open(PopupId::JewelChange)).SetChangeInfo(kDiamondSlot, kChipped, kFine);
}

void sellJewels(Player& player, ScreenTour& /*tour*/) {
  holdDiamonds(player);
  dynamic_cast<GameJewelSellUI&>(player.open(PopupId::JewelSell)).SetJewelUID(kFine);
}

/// The HUD offers it while a level's offer runs.
void openLevelOffer(Player& player, ScreenTour& /*tour*/) {
  userInfo().acknowledgedLevel = 5;
  ShopManager::getInstancePtr()->EnableLevelTimeData(5);
  player.settle();
  player.relogin();
  player.tap("button_level_package");
}

/// The gatehouse at level 7 tells all of an attack on its way.
void seeAttackComing(Player& player, ScreenTour& /*tour*/) {
  constexpr server::Tile kHome{131, 232};
  player.edit([&](server::User& user) {
    server::placeSchool(user, kHome);
    server::setStaffLevel(user, SchoolNpc::Security, 7);
  });
  player.relogin();
  attackFromNextDoor(player, player.addPlayer(Account::afterTutorial().named("Vex").atLevel(10)), kHome);
  player.open(PopupId::SchoolSecurity);
  player.settle();
  player.tap("button_info");
}

/// As the lobby opens it for a step of the guide.
void hearGuide(Player& /*player*/, ScreenTour& tour) {
  tour.lobby().onGuideCutIn(100, false, false);
}

/// Nothing in the game opens the illustration yet; it is shown as its opener would show it.
void showIllustration(Player& player, ScreenTour& /*tour*/) {
  dynamic_cast<GameSpineIllustratePopup&>(player.open(PopupId::Illust)).SetSpine("illust_kaede");
}

constexpr Opener kPopups[] = {
    {"1006_skill", giveMaterials},
    {"1018_one_card", summonForFree},
    {"1024_equipment", showEquipment},
    {"1025_swap", swapEquipment},
};

constexpr Opener kMorePopups[] = {
    {"1037_stage", chooseStage},
    {"1050_points", showDailyRewards},
    {"1032_new_faces", askForNewFaces},
    {"1061_players", rankPlayers},
    {"1040_change", [](Player& player, ScreenTour&) { changeWorldSkill(player, PopupId::WorldSkillChange, 0); }},
    {"1041_change",
     [](Player& player, ScreenTour&) {
       changeWorldSkill(player, PopupId::WorldSkillChangeLeader, WorldSkillDeckEdit::kLeader);
     }},
    {"1042_change", changeJewel},
    {"1043_sale", sellJewels},
    {"1065_offer", openLevelOffer},
    {"1055_attack", seeAttackComing},
    {"1045_speech", hearGuide},
    {"1044_illust", showIllustration},
};

void showAll(Player& player, ScreenTour& tour, std::span<const Opener> openers) {
  for (const auto& [shot, open] : openers) {
    SCOPED_TRACE(shot);
    open(player, tour);
    if (testing::Test::HasFatalFailure()) return;
    player.settle();
    player.run(0.5s);
    tour.shoot(shot);
    tour.closeAll();
  }
}

}  // namespace

void showPopupsAsOpened(Player& player, ScreenTour& tour) {
  showAll(player, tour, kPopups);
}

void showMorePopupsAsOpened(Player& player, ScreenTour& tour) {
  showAll(player, tour, kMorePopups);
}

void tapTopmost(Player& player, std::string_view button) {
  const auto all = player.findAll(button);
  const auto top = std::ranges::max_element(all, {}, [](engine::Node* node) { return node->toWorld({}).y; });
  ASSERT_NE(top, all.end()) << button;
  player.tap(*top);
  player.settle();
  player.run(0.5s);
}
