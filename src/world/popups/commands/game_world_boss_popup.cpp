/*
 * Runs the popup for a raid boss on the world map: it shows the boss and the player's energy,
 * takes a number of attacks and sends the march. setWorldPos has to find the boss first, since it
 * fills bossId_ and level_, on which the cost, the research check and the chat link rest. The
 * arrows, the labels and the sending share count_ and max_, and an energy change works max_ out
 * anew through refreshEnergy. Both attack buttons end in sendAttacks, which mayAttack can stop.
 */
#include "world/popups/commands/game_world_boss_popup.h"

#include <fmt/format.h>

#include "battle/actors/manager/character_manager.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/character.h"
#include "data/records/grades.h"
#include "data/records/school.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "events/layer_event_mgr.h"
#include "net/connection/net_user_info.h"
#include "net/requests/world/network_world.h"
#include "player/item_manager.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/result_code.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/objects/world_boss.h"
#include "world/popups/commands/march_numbers.h"

namespace {

// The deck mode here is the one that onDeck opens, so the two have to change together.
constexpr MarchPopupShape kShape{
    .layout = "ui/Popup/World_popup/World_popup_Boss_raid.csb",
    .blocker = "bg",
    .deckNode = "Node_deck{}",
    .slots = 4,
    .deckMode = eDeckSettingType::Boss,
    .deckPicked = EventId::BossDeckPicked,
    .battlePointText = "num_battle_point",
};
constexpr FoePopupShape kFoe{
    .rewardList = "ListView_gift",
    .figureHolder = "node_boss_spine",
    .figureAnimation = "world_obj_boss_monster{}_popup",
    .firstId = WorldBoss::kFirstId,
};

/// The buttons that a player without a guild cannot use.
constexpr std::string_view kGuildButtons[] = {"Button_auto_select", "Button_character", "Button", "Button_attack",
                                              "Button_gathering"};
constexpr engine::Color kUnaffordable{255, 0, 0};
constexpr engine::Color kAffordable{255, 255, 255};

// A guild id of 0 stands for no guild.
bool hasGuild() {
  return userInfo().guildId != 0;
}

int64_t worldEnergy() {
  return ItemManager::getInstancePtr()->GetCash(eCashType::WorldEnergy);
}

}  // namespace

GameWorldBossPopup::GameWorldBossPopup() : WorldFoePopup{kShape, kFoe} {}

bool GameWorldBossPopup::init() {
  if (!WorldFoePopup::init()) return false;
  addBtnFunc("Button_auto_select", &GameWorldBossPopup::onAuto);
  addBtnFunc("Button_character", &GameWorldBossPopup::onDeck);
  addBtnFunc("Button", &GameWorldBossPopup::onPlusButton);
  addBtnFunc("Button_off", &GameWorldBossPopup::onOffButton);
  addBtnFunc("Button_attack", &GameWorldBossPopup::onAttackButton);
  addBtnFunc("Button_gathering", &GameWorldBossPopup::onGatheringButton);
  addBtnFunc("Button_guild", &GameWorldBossPopup::onGuild);
  addBtnFunc("button_up", &GameWorldBossPopup::onAttackCountUp);
  addBtnFunc("button_down", &GameWorldBossPopup::onAttackCountDown);
  addBtnFunc("Button_bubble", &GameWorldBossPopup::onChatButton);
  return true;
}

void GameWorldBossPopup::UiEvent() {
  WorldFoePopup::UiEvent();
  onEvent(EventId::WorldEnergyChanged, &GameWorldBossPopup::refreshEnergy);
}

// Leaves the popup's contents as they are when the tile holds no boss or the boss has no item row;
// tile_ is set even then.
void GameWorldBossPopup::setWorldPos(engine::Vec2 tile) {
  tile_ = tile;
  const auto* boss = targetAs<WorldBoss>(WorldObjectType::Boss);
  if (!boss) return;
  const CBossData& data = boss->data();
  const auto* row = gameTables().probe<DataItem>(data.bossId);
  if (!row) return;
  // Both are stored before attackCost is called below, because the cost comes from level_.
  bossId_ = data.bossId;
  level_ = data.level;

  setNodeVisible("node_guild_off", !hasGuild());
  for (const std::string_view name : kGuildButtons) {
    if (auto* button = get<engine::Button>(name)) button->setTouchEnabled(hasGuild());
  }
  setText("boss_name", row->name);
  // The cast comes before the division, so that the fraction survives: half of kFullHp gives 50.
  // The text then drops the decimals, and 49.8 reads 49%.
  const float hp = static_cast<float>(data.hp) / CBossData::kFullHp * 100;
  if (auto* gauge = get<engine::LoadingBar>("LoadingBar", get("boss_hp"))) gauge->setPercent(hp);
  setText("hp_text", fmt::format("{}%", static_cast<int>(hp)));
  setText("boss_level", fmt::format("Lv.{}", data.level));

  setMyEnergy();
  // The count opens at the most that the energy pays for: with three affordable attacks,
  // Button_gathering starts at x3 and the arrows can only lower it.
  count_ = max_ = affordableAttacks(worldEnergy(), attackCost());
  setAttackEnergy();
  showTravelTime(boss->GetWorldPosition(), "time", "time_bonus");
  showFoe(*row, data.level);
  setText("text_pos_x", static_cast<int>(boss->GetWorldPosition().x));
  setText("text_pos_y", static_cast<int>(boss->GetWorldPosition().y));
}

int GameWorldBossPopup::attackCost() const {
  return bossAttackCost(level_);
}

void GameWorldBossPopup::setMyEnergy() {
  const auto* level = gameTables().probe<DataPlayerLevel>(userInfo().level);
  if (!level) return;
  const int64_t energy = worldEnergy();
  const int most = level->maxWorldEnergy;
  // A maximum of 0 empties the gauge instead of dividing by zero; 30 of 120 fills it to 25.
  if (auto* gauge = get<engine::LoadingBar>("energy_loading_bar")) {
    gauge->setPercent(most > 0 ? static_cast<float>(energy) / most * 100 : 0);
  }
  setText("num", fmt::format("{}/{}", energy, most), get("energy_loading_bg"));
}

// Works out max_ again from the current energy and redraws the count, the costs and their colours.
// With a cost of 10 and a count of 3, the single attack shows 10 and the other button 30 and x3.
void GameWorldBossPopup::setAttackEnergy() {
  const int cost = attackCost();
  max_ = affordableAttacks(worldEnergy(), cost);
  // Energy that has come in since the popup opened makes an attack of a count of none.
  if (count_ == 0 && max_ > 0) count_ = 1;
  setText("num_now", count_);
  setText("num_max", max_);
  engine::Node* one = get("Button_attack");
  engine::Node* all = get("Button_gathering");
  setText("num", std::to_string(cost), one);
  setText("num", std::to_string(cost * count_), all);
  setText("num2", fmt::format("x{}", count_), all);
  // Both labels go by the price of one attack, so they turn red together when not even one can be
  // paid for.
  const engine::Color colour = cost > worldEnergy() ? kUnaffordable : kAffordable;
  setTextColor("num", colour, one);
  setTextColor("num", colour, all);
}

void GameWorldBossPopup::refreshEnergy() {
  setMyEnergy();
  setAttackEnergy();
}

void GameWorldBossPopup::onAttackCountUp() {
  if (count_ >= max_) return;
  ++count_;
  setAttackEnergy();
}

// Stops at 1, and leaves a count of 0 alone when no attack is affordable.
void GameWorldBossPopup::onAttackCountDown() {
  if (count_ <= 1) return;
  --count_;
  setAttackEnergy();
}

void GameWorldBossPopup::onOffButton() {
  closePopup();
}

// Checks energy, research, guild and cards in that order and reports just the first that fails.
// The energy has to cover one attack, not the whole count.
bool GameWorldBossPopup::mayAttack() {
  if (worldEnergy() < attackCost()) {
    LayerEventMgr::RunErrorMsg(ResultCode::NotEnoughEnergy);
    return false;
  }
  LobbyNpcManager& research = *LobbyNpcManager::getInstancePtr();
  const auto* step = LobbyNpcManager::GetNpcResearch(kRaidResearch, research.GetResearchInfoLevel(kRaidResearch));
  // The research's value is the highest boss level allowed: a value of 3 admits level 3 and
  // refuses level 4. Without a research step the limit is 0, which refuses a boss of level 1 or
  // above.
  if (static_cast<float>(level_) > (step ? step->affectValue : 0.f)) {
    if (ownerLayer()) ownerLayer()->AskLearnResearch(MessageId::AskResearchRaid, kRaidResearch);
    return false;
  }
  if (!hasGuild()) {
    refuse(MessageId::GuildRequired);
    return false;
  }
  if (!hasCards()) {
    refuse(MessageId::DeckEmpty);
    return false;
  }
  return true;
}

void GameWorldBossPopup::onAttackButton() {
  sendAttacks(false);
}

void GameWorldBossPopup::onGatheringButton() {
  sendAttacks(true);
}

void GameWorldBossPopup::sendAttacks(bool all) {
  if (!mayAttack()) return;
  // The boss is looked up again at sending; if it is no longer found, nothing is sent and
  // finishSending is not reached.
  const auto* boss = targetAs<WorldBoss>(WorldObjectType::Boss);
  if (!boss) return;
  // mayAttack has just found energy for one attack, so a count still at 0 can be raised to 1.
  if (count_ == 0) count_ = 1;
  NNetworkWorld::getInstancePtr()->World_raid_Attack_Move_Send(all ? count_ : 1, boss->GetWorldPosition(), cards());
  finishSending();
}

void GameWorldBossPopup::onAuto() {
  if (!hasGuild()) return refuse(MessageId::GuildRequired);
  setAutoDeck();
}

void GameWorldBossPopup::onDeck() {
  if (!hasGuild()) return refuse(MessageId::GuildRequired);
  openDeckPopup(eDeckSettingType::Boss);
}

void GameWorldBossPopup::onGuild() {
  if (!ownerLayer()) return;
  ownerLayer()->ALLHideUI();
  ownerLayer()->ShowLayerPopupUI(PopupId::Guild);
}

void GameWorldBossPopup::onChatButton() {
  auto* lobby = LobbyLayer::of(*this);
  if (!lobby) return;
  const auto x = static_cast<int>(tile_.x);
  const auto y = static_cast<int>(tile_.y);
  const auto* character = CharacterManager::getInstancePtr()->GetData(bossId_);
  // Tile 12, 34 gives "12,34<br>[x : 12, y : 34] " and then the boss's name, which stays empty if
  // the character has no data. The text is built from the popup's own fields before the lobby
  // hides its UI.
  const std::string link =
      fmt::format("{},{}<br>[x : {}, y : {}] {}", x, y, x, y, character ? character->name : std::string{});
  lobby->ALLHideUI();
  lobby->GetChatPopupUI(link);
}
