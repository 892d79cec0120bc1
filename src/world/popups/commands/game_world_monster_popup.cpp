/*
 * Presents a monster and sends four cards against it for world energy. setWorldPos looks up the
 * monster and its table rows, fills the labels and stores the price in cost_. onAttackButton later
 * compares that stored price with the energy held, then checks the deck and the target before it
 * sends. An energy event redraws the balance without a new opening.
 */
#include "world/popups/commands/game_world_monster_popup.h"

#include <fmt/format.h>

#include "battle/flow/model/lua_mgr.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/grades.h"
#include "events/layer_event_mgr.h"
#include "net/requests/world/network_world.h"
#include "player/item_manager.h"
#include "registry/result_code.h"
#include "ui/framework/layer/base_layer.h"
#include "world/map/objects/world_monster.h"
#include "world/popups/commands/march_numbers.h"

namespace {

constexpr MarchPopupShape kShape{
    .layout = "ui/Popup/World_popup/World_popup_monster.csb",
    .blocker = "bg_0",
    .deckNode = "node_char_{}",
    .slots = 4,
    .deckMode = eDeckSettingType::Monster,
    .deckPicked = EventId::MonsterDeckPicked,
    .battlePointText = "num_battle_point",
};
constexpr FoePopupShape kFoe{
    .rewardList = "listview_reward",
    .figureHolder = "node_monster_spine",
    .figureAnimation = "world_obj_nomal_monster{}_idle",
    .firstId = WorldMonster::kFirstId,
};

constexpr engine::Color kOutOfReach{255, 0, 0};
constexpr engine::Color kWithinReach{0, 255, 0};

}  // namespace

GameWorldMonsterPopup::GameWorldMonsterPopup() : WorldFoePopup{kShape, kFoe} {}

bool GameWorldMonsterPopup::init() {
  if (!WorldFoePopup::init()) return false;
  addBtnClosePopup("button_exit");
  addBtnFunc("button_auto_setting", [this] { setAutoDeck(); });
  addBtnFunc("button_setting", [this] { openDeckPopup(eDeckSettingType::Monster); });
  addBtnFunc("button_energy_plus", &GameWorldMonsterPopup::onPlusButton);
  addBtnFunc("button_attack", &GameWorldMonsterPopup::onAttackButton);
  return true;
}

void GameWorldMonsterPopup::setWorldPos(engine::Vec2 tile) {
  tile_ = tile;
  const auto* monster = targetAs<WorldMonster>(WorldObjectType::Monster);
  if (!monster) return;
  const CMonsterData& data = monster->data();
  // Both table rows are fetched before any label is written, so a missing row leaves the popup's
  // texts untouched instead of half filled.
  const auto* row = gameTables().probe<DataItem>(data.monsterId);
  if (!row) return;
  const auto* grade = gameTables().probe<DataCharGrade>(gradeRowId(static_cast<uint32_t>(data.monsterId), data.level));
  if (!grade) return;

  showFoe(*row, data.level);
  setText("num_battle_point", "0");
  setTextMoney("num_battle_point_0", static_cast<int64_t>(NLuaMgr::getInstancePtr()->GetAffectPoint(grade->affect)));
  setText("monster_name", row->name);
  setText("monster_level", fmt::format("Lv.{}", data.level));

  const int reach = attackableMonsterLevel();
  setText("num_atk_level", fmt::format("Lv.{}", reach));
  // An equal level counts as within reach: with a reach of 5, a level 5 monster gives green and a
  // level 6 monster gives red.
  const engine::Color colour = reach < data.level ? kOutOfReach : kWithinReach;
  setTextColor("num_atk_level", colour);
  setTextColor("text_atk_level", colour);

  showEnergy();
  // Kept in cost_ because onAttackButton tests the energy against this same figure, not a fresh
  // calculation.
  cost_ = monsterAttackCost(data.level);
  setText("num", std::to_string(cost_), get("button_attack"));
  showTravelTime(tile_, "time", "time_bonus");
  setText("text_pos_x", static_cast<int>(tile_.x));
  setText("text_pos_y", static_cast<int>(tile_.y));
}

void GameWorldMonsterPopup::UiEvent() {
  WorldFoePopup::UiEvent();
  onEvent(EventId::WorldEnergyChanged, &GameWorldMonsterPopup::showEnergy);
}

void GameWorldMonsterPopup::showEnergy() {
  setTextMoney("num_energy", ItemManager::getInstancePtr()->GetCash(eCashType::WorldEnergy));
}

void GameWorldMonsterPopup::onAttackButton() {
  // Exactly enough energy passes: at a cost of 10, a balance of 10 goes on and 9 is refused. This
  // test comes before the deck test, so a player short of both is told about the energy.
  if (ItemManager::getInstancePtr()->GetCash(eCashType::WorldEnergy) < cost_) {
    return LayerEventMgr::RunErrorMsg(ResultCode::NotEnoughEnergy);
  }
  if (!hasCards()) return refuse(MessageId::DeckEmpty);
  if (!targetOf({WorldObjectType::Monster})) return;
  // A true result means the tutorial map has taken the march, so no request goes to the server.
  // finishSending follows in both cases.
  if (!marchOnTutorialMap(eWorld_Move::MonsterMove)) {
    NNetworkWorld::getInstancePtr()->World_monster_Attack_Move_Send(tile_, cards());
  }
  finishSending();
}
