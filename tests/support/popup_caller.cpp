#include "support/popup_caller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "cards/book/game_spine_illustrate_popup.h"
#include "cards/widgets/full/list_item_cards.h"
#include "cards/widgets/square/game_card_item_frame_square.h"
#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "data/records/supplies.h"
#include "data/records/world.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "lobby/popups/game_rank_popup.h"
#include "management/info/game_management_info.h"
#include "management/info/game_management_item_info.h"
#include "management/jewels/game_jewel_change_ui.h"
#include "management/jewels/game_jewel_sell_ui.h"
#include "management/model/world_skill_deck_edit.h"
#include "management/popup/game_management_popup.h"
#include "management/swap/game_management_item_change.h"
#include "management/worldskill/game_world_skill_change.h"
#include "net/connection/net_user_info.h"
#include "net/requests/job_types.h"
#include "net/requests/school/network_npc.h"
#include "net/requests/world/network_world.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/items/jewel_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "player/shop/shop_manager.h"
#include "registry/accel_situation.h"
#include "registry/command_id.h"
#include "registry/school_npc.h"
#include "registry/world_move.h"
#include "school/facilities/game_school_popup.h"
#include "school/facilities/ring/school_npc_button.h"
#include "server/account/bag.h"
#include "server/account/card.h"
#include "server/account/cards.h"
#include "server/account/user.h"
#include "server/mail/mail.h"
#include "server/school/school.h"
#include "server/world/city.h"
#include "server/world/fort.h"
#include "shop/consumables/game_buy_chain_popup.h"
#include "shop/consumables/game_item_info_popup.h"
#include "support/city_map.h"
#include "support/engine/temp_dir.h"
#include "support/every_screen.h"
#include "support/mail_journey.h"
#include "support/mass_reports.h"
#include "support/other_player.h"
#include "support/player.h"
#include "support/rival_attack.h"
#include "support/shown_widgets.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "ui/framework/lobby/lobby_screens.h"
#include "world/map/model/arrive_list_mgr.h"
#include "world/map/model/arrow_data.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/popups/commands/game_world_ready_fort_popup.h"

using namespace std::chrono_literals;

namespace {

constexpr DataId kFort = 101;
constexpr DataId kPiggyBank = 201;
constexpr DataId kEarlyBell = 302;
constexpr int kStudyGroup = 1001;  ///< The first research, of a minute.
constexpr int kChipped = 1001, kFine = 1004, kDiamondSlot = 0;
constexpr DataId kPencil = 50101, kPencilOfTheSet = 50102;
constexpr GuildId kPlayersGuild = 2;
constexpr int kRallyWait = 4;  ///< The longest wait before a rally leaves, an hour.

engine::Vec2 pointOf(server::Tile tile) {
  return {static_cast<float>(tile.x), static_cast<float>(tile.y)};
}

server::Tile tileOf(engine::Vec2 point) {
  return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

std::vector<CardId> strongest(server::User& user, int count) {
  std::vector<CardId> deck;
  for (const server::Card* card : user.cards.strongest(count)) deck.push_back(card->id);
  return deck;
}

/// Opens the popup, taps one of its buttons once it has come in, and gives what that brings the time it takes.
void tapIn(Player& player, PopupId popup, const char* button, Player::Seconds takes = {}) {
  player.open(popup);
  player.run(0.5s);
  player.tap(button);
  if (takes == Player::Seconds{}) return;
  player.settle();
  player.run(takes);
}

void giveMaterials(Player& player) {
  player.open(PopupId::GuildSkill);
  player.run(0.5s);
  tapTopmost(player, "button_donation");
}

void summonForFree(Player& player) {
  tapIn(player, PopupId::Summons, "button_char_normal", 3s);
  player.tap("button_card_select");
}

/// The leader wears a pencil in the first slot; a second pencil and a piece of its set wait in the bag.
CardId spare = 0;

void dealEquipment(Player& player) {
  // The server may have been brought back to a state from before the deal.
  bool dealt = false;
  if (spare != 0)
    player.edit([&](server::User& user) { dealt = user.cards.find(spare, CardKind::Equipment) != nullptr; });
  if (dealt) return;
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

/// The spare pencil offered for the leader's first slot, where the other one is worn.
void swapEquipment(Player& player) {
  GameManagementPopup& popup = showSparePencil(player);
  player.tap(popup.info()->slot(0)->getCardFrameButton());
  player.step(3);
}

void chooseStage(Player& player) {
  player.tap("button_stage");
  player.waitFor("name_chapter");
  player.run(1s);
  player.tap("stage_1 > button_select");
  player.waitFor("button_start");
}

/// As a slot of the world-skill deck opens it, for the second card in place of the first.
void changeWorldSkill(Player& player, PopupId popup) {
  const int slot = popup == PopupId::WorldSkillChangeLeader ? WorldSkillDeckEdit::kLeader : 0;
  const CardList& characters = ItemManager::getInstancePtr()->inventory().characters();
  ASSERT_GE(characters.size(), 2u);
  dynamic_cast<GameWorldSkillChange&>(player.open(popup))
      .SetChangeInfo(slot, characters[0]->m_nSvIndex, characters[1]->m_nSvIndex);
}

void holdDiamonds(Player& player) {
  // Every jewel of the table has its entry, held or not.
  const JewelItem* fine = ItemManager::getInstancePtr()->jewels().FindJewelItem(kFine);
  if (fine && fine->count > 0) return;
  player.edit([](server::User& user) {
    user.bag.add(server::Pocket::Jewel, kChipped, 2);
    user.bag.add(server::Pocket::Jewel, kFine, 3);
  });
  player.relogin();
  player.settle();
}

void changeJewel(Player& player) {
  holdDiamonds(player);
  dynamic_cast<GameJewelChangeUI&>(player.open(PopupId::JewelChange)).SetChangeInfo(kDiamondSlot, kChipped, kFine);
}

void sellJewels(Player& player) {
  holdDiamonds(player);
  dynamic_cast<GameJewelSellUI&>(player.open(PopupId::JewelSell)).SetJewelUID(kFine);
}

/// The enchanting of the character card that the card list shows first.
void enchantACard(Player& player) {
  player.open(PopupId::Management);
  player.settle();
  player.run(0.5s);
  player.tap("button_inchant");
  player.settle();
}

/// A gift of money from the operators, opened from the letters.
void openAGift(Player& player) {
  player.edit([](server::User& user) {
    server::storeGift(user, {.kind = GiftKind::Operator, .goods = {{eReward::Gold, 0, 5000}, {eReward::Gem, 0, 30}}});
  });
  player.relogin();
  player.settle();
  openFirstGift(player);
}

/// A report of its kind, filed for the player and opened from the letters.
void readAReport(Player& player, PopupId popup) {
  using enum PopupId;
  switch (popup) {
    case PostDetailBattle: fileDuelReport(player); break;
    case PostDetailCollectBattle: fileDuelReport(player, true); break;
    case PostDetailGathering: fileMassReport(player, {.viewer = player.id()}); break;
    case PostDetailSchoolBattle: fileMassReport(player, {.school = true, .viewer = player.id()}); break;
    case PostDetailRaid: fileFieldReport(player, ReportKind::Raid); break;
    default: return;
  }
  player.relogin();
  player.settle();
  openNewestReport(player, popup);
}

/// The HUD offers it while a level's offer runs.
void openLevelOffer(Player& player) {
  userInfo().acknowledgedLevel = 5;
  ShopManager::getInstancePtr()->EnableLevelTimeData(5);
  player.settle();
  player.relogin();
  player.tap("button_level_package");
}

/// The gatehouse at level 7 tells all of an attack on its way.
void seeAttackComing(Player& player) {
  constexpr server::Tile kHome{131, 232};
  player.edit([&](server::User& user) {
    server::placeSchool(user, kHome);
    server::setStaffLevel(user, SchoolNpc::Security, 7);
  });
  player.relogin();
  // The list outlives a sign-in; a state brought back holds none of the marches that it lists.
  NArriveListMgr::getInstancePtr()->clear();
  attackFromNextDoor(player, player.addPlayer(Account::afterTutorial().named("Vex").atLevel(10)), kHome);
  player.open(PopupId::SchoolSecurity);
  player.settle();
  player.tap("button_info");
}

/// Two fighters come back hurt, for the infirmary to have someone to cure.
void bringInTheHurt(Player& player) {
  player.edit([](server::User& user) {
    std::vector<CardId> hurt;
    for (const server::Card* card : user.cards.all(CardKind::Character)) {
      if (card->id != user.profile.leader && card->state == server::CardState::Ready && hurt.size() < 2) {
        hurt.push_back(card->id);
      }
    }
    for (const CardId card : hurt) user.cards.character(card).state = server::CardState::Injured;
  });
  player.relogin();
  player.settle();
  player.open(PopupId::SchoolInfirmary);
}

/// The guild holds the fort, its garrison under the player: the HUD's garrison button opens on it.
void holdTheFort(Player& player) {
  player.edit([](server::User& user) {
    constexpr int kHold = 4 * 3600;
    if (user.game.store.find<server::Occupation>(kFort)) return;
    user.game.store.add(server::Occupation{kFort, user.profile.guild, user.id, kHold, user.game.now + kHold, 0});
  });
  player.relogin();
  player.settle();
  player.open(PopupId::WorldFortSupport);
}

}  // namespace

std::span<const PopupCaller::Call> PopupCaller::calls() {
  using enum PopupId;
  constexpr auto onTile = [](PopupCaller& caller, PopupId id) { caller.openOnTile(id); };
  constexpr auto fromTheRing = [](PopupCaller& caller, PopupId id) {
    asTheRingOpens(id, caller.tour_.lobby().GetPopupUI(id));
  };
  constexpr auto fromTheBag = [](PopupCaller& caller, PopupId id) {
    asTheBagOpens(id, caller.tour_.lobby().GetPopupUI(id));
  };
  // In the order they are shot: some leave the account changed for those after them.
  static const Call all[] = {
      {GuildDonation, "skill", [](PopupCaller& caller, PopupId) { giveMaterials(caller.player_); }},
      {SummonsDirection, "one_card", [](PopupCaller& caller, PopupId) { summonForFree(caller.player_); }},
      {ManagementEnchant, "enchanting", [](PopupCaller& caller, PopupId) { enchantACard(caller.player_); }},
      {ManagementItemInfo, "equipment", [](PopupCaller& caller, PopupId) { showSparePencil(caller.player_); }},
      {ManagementItemChange, "swap", [](PopupCaller& caller, PopupId) { swapEquipment(caller.player_); }},
      {StageSelect, "stage", [](PopupCaller& caller, PopupId) { chooseStage(caller.player_); }},
      {QuestRewardPoint, "points",
       [](PopupCaller& caller, PopupId) { tapIn(caller.player_, Quest, "button_point_reward_30"); }},
      // A new player's scout has nobody to show until asked for new faces.
      {Recommend, "new_faces",
       [](PopupCaller& caller, PopupId id) { tapIn(caller.player_, id, "button_recommend", 1s); }},
      {GameRank, "players",
       [](PopupCaller& caller, PopupId id) {
         dynamic_cast<GameRankPopup&>(caller.player_.open(id)).SetRankType(GameRankPopup::Tab::Players);
       }},
      {WorldSkillChange, "change", [](PopupCaller& caller, PopupId id) { changeWorldSkill(caller.player_, id); }},
      {WorldSkillChangeLeader, "change", [](PopupCaller& caller, PopupId id) { changeWorldSkill(caller.player_, id); }},
      {JewelChange, "change", [](PopupCaller& caller, PopupId) { changeJewel(caller.player_); }},
      {JewelSell, "sale", [](PopupCaller& caller, PopupId) { sellJewels(caller.player_); }},
      {LevelGoods, "offer", [](PopupCaller& caller, PopupId) { openLevelOffer(caller.player_); }},
      {PostGiftDetail, "operators", [](PopupCaller& caller, PopupId) { openAGift(caller.player_); }},
      // The reports whose buttons act on what they tell: a replay, the soldiers of each side.
      {PostDetailBattle, "duel", [](PopupCaller& caller, PopupId id) { readAReport(caller.player_, id); }},
      {PostDetailGathering, "rally", [](PopupCaller& caller, PopupId id) { readAReport(caller.player_, id); }},
      {PostDetailRaid, "raid", [](PopupCaller& caller, PopupId id) { readAReport(caller.player_, id); }},
      {PostDetailCollectBattle, "duel", [](PopupCaller& caller, PopupId id) { readAReport(caller.player_, id); }},
      {PostDetailSchoolBattle, "rally", [](PopupCaller& caller, PopupId id) { readAReport(caller.player_, id); }},
      {RokArriveAtk, "attack", [](PopupCaller& caller, PopupId) { seeAttackComing(caller.player_); }},
      // The filter and the refill of world energy, as the search and the hunts open them.
      {WorldSearchFilter, "level",
       [](PopupCaller& caller, PopupId) { tapIn(caller.player_, WorldSearch, "button_filter"); }},
      {UseConsume, "energy",
       [](PopupCaller&, PopupId) {
         LayerEventMgr::RunLayerEvent(EventId::ShowUseConsumePopup, ConsumeType::WorldEnergy,
                                      ItemManager::getInstancePtr()->GetCash(eCashType::WorldEnergy));
       }},
      // As the lobby opens it for a step of the guide.
      {GuideCutIn, "speech",
       [](PopupCaller& caller, PopupId) { caller.tour_.lobby().onGuideCutIn(100, false, false); }},
      // Nothing in the game opens the illustration yet; it is shown as its opener would show it.
      {Illust, "illust",
       [](PopupCaller& caller, PopupId id) {
         dynamic_cast<GameSpineIllustratePopup&>(caller.player_.open(id)).SetSpine("illust_kaede");
       }},
      // The ring, and the level table and level-up that it opens, serve any member of staff.
      {SchoolLevelInfo, nullptr, fromTheRing},
      {SchoolNpcInfo, nullptr, fromTheRing},
      {SchoolNpcButton, nullptr, fromTheRing},
      {WorldRecon, nullptr, onTile},
      {WorldBoss, nullptr, onTile},
      {WorldMonster, nullptr, onTile},
      {WorldLocation, nullptr, onTile},
      {WorldReady, nullptr, onTile},
      {WorldFortReady, nullptr, onTile},
      {WorldFortDeckSupportReady, nullptr, onTile},
      {WorldFortInfo, nullptr, onTile},
      {WorldGathering, nullptr, onTile},
      {WorldMove, nullptr, [](PopupCaller& caller, PopupId id) { caller.touchAMarch(id); }},
      {WorldMoveMine, nullptr, [](PopupCaller& caller, PopupId id) { caller.touchAMarch(id); }},
      {JoinGather, nullptr, [](PopupCaller& caller, PopupId) { caller.openAMatesRally(); }},
      {ItemUse, nullptr, fromTheBag},
      {ItemInfo, nullptr, fromTheBag},
      {Accel, nullptr, [](PopupCaller& caller, PopupId) { caller.speedUpAResearch(); }},
      {SchoolInfirmary, "hurt", [](PopupCaller& caller, PopupId) { bringInTheHurt(caller.player_); }},
      {WorldFortSupport, "held", [](PopupCaller& caller, PopupId) { holdTheFort(caller.player_); }},
      // The garrison's cards, as its send button opens them.
      {SupportGather, "fort",
       [](PopupCaller& caller, PopupId) {
         holdTheFort(caller.player_);
         caller.player_.run(0.5s);
         caller.player_.tap("button_gethering");
       }},
      // The bag's buy button opens it on a bell.
      {BuyChain, "bells",
       [](PopupCaller& caller, PopupId id) {
         dynamic_cast<GameBuyChainPopup&>(caller.player_.open(id))
             .SetDataConsume(gameTables().probe<DataConsumeItem>(kEarlyBell));
       }},
      // The bells of the research's speed-up, used by the handful.
      {AccelChain, "bells",
       [](PopupCaller& caller, PopupId) {
         caller.speedUpAResearch();
         caller.player_.run(0.5s);
         caller.player_.tap("button_chain_use");
       }},
  };
  return all;
}

void PopupCaller::showBand(int from, int to) {
  const auto inBand = [&](PopupId id) { return toInt(id) >= from && toInt(id) < to; };
  for (const auto& [id, factory] : lobbyScreens().popups) {
    if (!inBand(id)) continue;
    SCOPED_TRACE(fmt::format("popup {}", toInt(id)));
    open(id);
    player_.settle();
    player_.run(0.6s);
    tour_.shoot(std::to_string(toInt(id)));
  }
  tour_.closeAll();
  for (const Call& call : calls()) {
    if (!call.shows || !inBand(call.id)) continue;
    const std::string shot = fmt::format("{}_{}", toInt(call.id), call.shows);
    SCOPED_TRACE(shot);
    call.open(*this, call.id);
    if (testing::Test::HasFatalFailure()) return;
    player_.settle();
    player_.run(0.5s);
    tour_.shoot(shot);
    tour_.closeAll();
  }
}

void PopupCaller::pressEveryButton(int from, int to) {
  tour_.lookAtLetters(false);
  tour_.noteUnreachable(true);
  const TempDir kept;
  const std::filesystem::path live = player_.dataDir().path() / "server";
  const auto copyServer = [&](const std::filesystem::path& from, const std::filesystem::path& to) {
    player_.settle();
    player_.server().stop();
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
    player_.server().start();
  };
  bool changed = false;
  // Each button is tried on the state that the popup first showed.
  const auto bringBack = [&] {
    if (!std::exchange(changed, false)) return;
    copyServer(kept.path() / "server", live);
    player_.relogin();
    player_.settle();
  };
  const auto openAnew = [&](PopupId id) -> CGameUI* {
    bringBack();
    // As a player finds it: filled by its caller where the table knows one.
    const auto calls = PopupCaller::calls();
    const auto filled = std::ranges::find_if(calls, [&](const Call& call) { return call.id == id && call.shows; });
    if (filled != calls.end()) {
      tour_.closeAll();
      filled->open(*this, id);
    } else {
      open(id);
    }
    player_.settle();
    player_.run(0.6s);
    return shown(id);
  };
  const auto pressAll = [&](PopupId id) {
    bringBack();
    prepare(id);
    tour_.closeAll();
    copyServer(live, kept.path() / "server");
    // A popup that its caller opens on something made for it is opened on something new each time.
    const auto calls = PopupCaller::calls();
    const bool madeForIt = std::ranges::any_of(calls, [&](const Call& call) { return call.id == id; });
    CGameUI* popup = openAnew(id);
    if (!popup) {
      unopened_.push_back(id);
      return;
    }
    const std::vector<engine::Node*> shownButtons = visibleButtons(*popup);
    for (engine::Node* button : untouchableButtons(*popup)) {
      const auto place = std::ranges::find(shownButtons, button) - shownButtons.begin();
      tour_.noteUntouchable(fmt::format("{}_{:02}_{}", toInt(id), place, button->name()));
    }
    const size_t count = enabledButtons(*popup).size();
    for (size_t index = 0; index < count; ++index) {
      if (index > 0) popup = openAnew(id);
      if (!popup) {
        ADD_FAILURE() << "the popup did not open again for its button " << index;
        break;
      }
      const std::vector<engine::Node*> buttons = enabledButtons(*popup);
      if (index >= buttons.size()) break;
      engine::Node& button = *buttons[index];
      SCOPED_TRACE(button.path());
      const std::string shot = fmt::format("{}_{:02}_{}", toInt(id), index, button.name());
      const bool answered = tour_.press(button, shot);
      changed = madeForIt || tour_.pressChangedState();
      if (!answered && button.name() == "button_minus") {
        pressAtTheLowest(button, shot);
        changed = true;
      }
    }
  };
  for (const auto& [id, factory] : lobbyScreens().popups) {
    if (toInt(id) < from || toInt(id) >= to) continue;
    SCOPED_TRACE(fmt::format("popup {}", toInt(id)));
    try {
      pressAll(id);
    } catch (const std::exception& stuck) {
      // The next popup starts again from the state that this one was given.
      ADD_FAILURE() << "stuck: " << stuck.what();
      changed = true;
    }
    if (testing::Test::HasFatalFailure()) return;
  }
  bringBack();
  tour_.closeAll();
}

CGameUI* PopupCaller::shown(PopupId id) const {
  CGameUI* popup = tour_.lobby().FindPopupUI(id);
  // The card list shows an equipment's details and its swap in panels of its own.
  if (id == PopupId::ManagementItemInfo || id == PopupId::ManagementItemChange) {
    const auto* list = dynamic_cast<const GameManagementPopup*>(tour_.lobby().FindPopupUI(PopupId::Management));
    if (list && id == PopupId::ManagementItemInfo) popup = list->itemInfo();
    if (list && id == PopupId::ManagementItemChange) popup = list->itemChange();
  }
  return popup && popup->isVisibleInTree() ? popup : nullptr;
}

void PopupCaller::pressAtTheLowest(engine::Node& minus, const std::string& what) {
  engine::Node* plus = nullptr;
  for (engine::Node* around = minus.parent(); around && !plus; around = around->parent()) {
    for (engine::Node* button : enabledButtons(*around)) {
      if (button->name() == "button_plus") plus = button;
    }
  }
  // Without a plus there is no telling; the minus stays noted.
  if (!plus) return;
  const std::string raised = what + "_plus";
  const bool rose = tour_.press(*plus, raised);
  // The plus answers for itself when it is pressed in its turn.
  tour_.forgive(raised);
  const std::string again = what + "_again";
  // A count that the plus cannot raise has one value, its lowest; one that rose must come down again.
  if (!rose || tour_.press(minus, again)) tour_.forgive(what);
  tour_.forgive(again);
}

void PopupCaller::prepare(PopupId id) {
  const bool onMap = id >= PopupId::WorldClear && id <= PopupId::WorldSearchFilter;
  if (onMap && !tiles_) tiles_ = settleTheNeighbourhood();
  if (onMap) tour_.setHome(LobbyView::World);
  if (!onMap && tiles_) tour_.setHome(LobbyView::School);
}

void PopupCaller::open(PopupId id) {
  prepare(id);
  tour_.closeAll();
  // The lobby is another one after the sign-in that the city map's neighbours need.
  const auto calls = PopupCaller::calls();
  const auto call = std::ranges::find_if(calls, [&](const Call& each) { return each.id == id && !each.shows; });
  if (call != calls.end()) return call->open(*this, id);
  tour_.lobby().GetPopupUI(id);
}

PopupCaller::Tiles PopupCaller::settleTheNeighbourhood() {
  Tiles tiles;
  tiles.rival = addNeighbour(player_, Account::afterTutorial().named("Bea"));
  player_.edit([&](server::User& user) {
    const server::Tile home{user.profile.x, user.profile.y};
    const auto place = [&](server::SiteKind kind, DataId id) {
      const server::Tile at = server::freeTileNear(user.game, home, 3);
      server::spawn(user.game, at, kind, id, 1);
      return pointOf(at);
    };
    tiles.home = pointOf(home);
    tiles.monster = place(server::SiteKind::Monster, 300001);
    tiles.boss = place(server::SiteKind::Boss, 200001);
    tiles.field = place(server::SiteKind::Field, 2);
    for (const DataId item : {kPiggyBank, kEarlyBell}) user.bag.add(server::Pocket::Consumable, item, 3);
  });
  player_.relogin();
  player_.settle();
  const DataOccupation& fort = *gameTables().probe<DataOccupation>(kFort);
  tiles.fort = {fort.areaCenter.x, fort.areaCenter.y};
  tour_.setHome(LobbyView::World);
  openCityMap(player_);
  return tiles;
}

void PopupCaller::openOnTile(PopupId id) {
  using enum PopupId;
  const std::map<PopupId, engine::Vec2 Tiles::*> on{
      {WorldRecon, &Tiles::rival},   {WorldBoss, &Tiles::boss},       {WorldMonster, &Tiles::monster},
      {WorldLocation, &Tiles::home}, {WorldReady, &Tiles::field},     {WorldFortReady, &Tiles::fort},
      {WorldFortInfo, &Tiles::fort}, {WorldGathering, &Tiles::rival}, {WorldFortDeckSupportReady, &Tiles::fort}};
  const engine::Vec2 tile = (*tiles_).*on.at(id);
  LayerEventMgr::RunLayerEvent(EventId::WorldGoToTile, tile);
  player_.run(1s);
  player_.settle();
  CGameUI* popup = tour_.lobby().GetWorldPopupUI(id, tile, false);
  if (auto* fort = dynamic_cast<GameWorldReadyFortPopup*>(popup)) fort->SetUI(false);
}

void PopupCaller::touchAMarch(PopupId id) {
  const engine::Vec2 monster = tiles_->monster;
  MarchId march = 0;
  if (id == PopupId::WorldMoveMine) {
    const GameItem& hunter = **ItemManager::getInstancePtr()->inventory().characters().begin();
    NNetworkWorld::getInstancePtr()->World_monster_Attack_Move_Send(monster, {hunter.m_nSvIndex});
    player_.settle();
    for (const WorldMoveEvent* job : GlobalGameEventMgr::getInstancePtr()->marches) march = job->arrow->id;
  } else {
    const OtherPlayer cal = player_.addPlayer(Account::afterTutorial().named("Cal"));
    std::vector<CardId> deck;
    cal.edit([&](server::User& user) {
      server::placeSchool(user, server::freeTileNear(user.game, tileOf(tiles_->home), 4));
      deck = strongest(user, 1);
    });
    const Answer sent =
        cal.send(CommandId::WorldMonsterAttackMove,
                 {{"destx", static_cast<int>(monster.x)}, {"desty", static_cast<int>(monster.y)}, {"deck", deck}});
    if (sent.code() != ResultCode::Ok) throw DriverError("the neighbour's hunt was refused");
    march = sent[2][0].as<MarchId>();
  }
  // The view asks the server again for what walks in it.
  LayerEventMgr::RunLayerEvent(EventId::WorldGoToTile, monster);
  player_.run(1s);
  player_.settle();
  auto& world = *NWorldObjMgr::getInstancePtr();
  if (!world.FindArrow(march)) throw DriverError("the march is not on the map");
  world.RunSelectArrow(march);
  player_.run(0.5s);
}

void PopupCaller::openAMatesRally() {
  // The news of a mate's rally comes down the line that a sign-in opens, which a server started again has not.
  player_.relogin();
  player_.settle();
  // Opened bare, it shows no muster.
  tour_.lobby().GetPopupUI(PopupId::JoinGather);
  player_.settle();
  player_.run(0.6s);
  tour_.shoot("4009_bare");
  tour_.closeAll();
  const OtherPlayer target = player_.addPlayer(Account::afterTutorial().named("Dee").atLevel(10));
  const OtherPlayer mate = player_.addPlayer(Account::afterTutorial().named("Vex").atLevel(10));
  server::Tile home;
  player_.edit([&](server::User& user) { home = {user.profile.x, user.profile.y}; });
  server::Tile aim;
  target.edit([&](server::User& user) {
    aim = server::freeTileNear(user.game, home, 6);
    server::placeSchool(user, aim);
  });
  std::vector<CardId> deck;
  mate.edit([&](server::User& user) {
    server::placeSchool(user, server::freeTileNear(user.game, home, 2));
    deck = strongest(user, 3);
  });
  if (mate.send(CommandId::GuildJoin, {{"guild_uid", kPlayersGuild}}).code() != ResultCode::Ok) {
    throw DriverError("the mate could not join the guild");
  }
  const Answer rally = mate.send(CommandId::WorldMusterAttack, {{"destx", aim.x},
                                                                {"desty", aim.y},
                                                                {"deck", deck},
                                                                {"chrs", deck},
                                                                {"mustertime", kRallyWait},
                                                                {"military", Json::Value{Json::arrayValue}}});
  if (rally.code() != ResultCode::Ok) throw DriverError("the mate's rally was refused");
  auto& musters = GlobalGameEventMgr::getInstancePtr()->attackMusters;
  player_.waitUntil([&] { return !musters.empty(); });
  // A second mate joins, for the list of members to show someone.
  const OtherPlayer second = player_.addPlayer(Account::afterTutorial().named("Wren").atLevel(10));
  second.edit([&](server::User& user) {
    server::placeSchool(user, server::freeTileNear(user.game, home, 3));
    deck = strongest(user, 2);
  });
  if (second.send(CommandId::GuildJoin, {{"guild_uid", kPlayersGuild}}).code() != ResultCode::Ok ||
      second.send(CommandId::WorldMusterAttackSupport, {{"muster_uid", (*musters.begin())->musterId},
                                                        {"deck", deck},
                                                        {"chrs", deck},
                                                        {"military", Json::Value{Json::arrayValue}}})
              .code() != ResultCode::Ok) {
    throw DriverError("the second mate could not join the rally");
  }
  player_.waitUntil([&] { return !musters.empty() && (*musters.begin())->members.size() > 1; });
  tour_.lobby().GetPopupUI(PopupId::SchoolStation);
  player_.settle();
  player_.run(0.5s);
  player_.tap("bg_gethering");
  player_.run(1s);
  player_.settle();
}

void PopupCaller::speedUpAResearch() {
  auto& research = GlobalGameEventMgr::getInstancePtr()->research;
  if (!research.first()) {
    NNetworkNpc::Npc_research_start_Send(kStudyGroup, JobStart::Timed);
    player_.settle();
  }
  tour_.lobby().ShowAccelPopup(AccelSituation::Research, research.first(), ConsumeType{});
}

void PopupCaller::asTheBagOpens(PopupId id, CGameUI* screen) {
  auto* popup = dynamic_cast<GameItemInfoPopup*>(screen);
  if (!popup || (id != PopupId::ItemUse && id != PopupId::ItemInfo)) return;
  // One that is used at once, and one that speeds up a job.
  const ItemConsumeBag& bag = ItemManager::getInstancePtr()->consumeBag();
  popup->SetConsumeItem(bag.GetHaveConsumeItem(id == PopupId::ItemUse ? kPiggyBank : kEarlyBell));
}

void PopupCaller::asTheRingOpens(PopupId id, CGameUI* screen) {
  // The ring, and the level table and level-up that it opens, serve any member of staff: here, the president.
  if (id != PopupId::SchoolNpcButton && id != PopupId::SchoolLevelInfo && id != PopupId::SchoolNpcInfo) return;
  constexpr SchoolNpc npc = SchoolNpc::President;
  if (auto* ring = dynamic_cast<LobbyNpcRing*>(screen)) ring->SetNpcType(npc);
  if (auto* facility = dynamic_cast<GameSchoolPopup*>(screen)) tellWhose(*facility, npc);
}

void tapTopmost(Player& player, std::string_view button) {
  const auto all = player.findAll(button);
  const auto top = std::ranges::max_element(all, {}, [](engine::Node* node) { return node->toWorld({}).y; });
  ASSERT_NE(top, all.end()) << button;
  player.tap(*top);
  player.settle();
  player.run(0.5s);
}
