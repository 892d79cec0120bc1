#include "school/facilities/cooking/game_jewel_sorenna_combine.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/normal_data_mgr.h"
#include "data/records/supplies.h"
#include "data/string_table.h"
#include "net/requests/items/network_item.h"
#include "player/item_manager.h"
#include "player/items/jewel_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "registry/accel_situation.h"
#include "school/facilities/cooking/jewel_combine_cell.h"
#include "school/facilities/jewels/jewel_affect.h"
#include "school/facilities/jewels/jewel_card.h"
#include "ui/framework/lists/game_table_view_ui.h"

namespace {

const DataJewelTable* jewelRow(DataId id) {
  return gameTables().probe<DataJewelTable>(id);
}

const JewelItem* heldJewel(int id) {
  return ItemManager::getInstancePtr()->jewels().FindJewelItem(id);
}

}  // namespace

GameJewelSorennaCombine::GameJewelSorennaCombine() = default;
GameJewelSorennaCombine::~GameJewelSorennaCombine() = default;

CombineRecipe GameJewelSorennaCombine::recipeOf(const DataJewelTable& row) {
  CombineRecipe recipe{static_cast<DataId>(row.id),
                       row.jewelName,
                       row.combineMinutes,
                       row.costGold,
                       row.costRedStone,
                       row.costBlueStone,
                       row.costYellowStone,
                       {}};
  for (std::size_t slot = 0; slot < row.materials.size(); ++slot) {
    recipe.materials[slot] = {row.materials[slot].materialId, row.materials[slot].materialCount};
  }
  return recipe;
}

const GameCombineFacility::Shape& GameJewelSorennaCombine::shape() const {
  static const Shape kShape{
      "ui/Popup/Npc_popup/Npc_sorenna/Npc_sorenna_combination.csb",
      {"button_tap_1", "button_tap_2", "button_tap_3", "button_tap_4", "button_tap_5", "button_tap_6"},
      "button_combination",
      "node_jewel_card",
      "ui_board_jewelbg_0.png",
      EventId::JewelCombineChanged,
      AccelSituation::Jewel,
      ResultCode::AlreadyCombineJewel,
      false,
      false};
  return kShape;
}

bool GameJewelSorennaCombine::init() {
  if (!GameCombineFacility::init()) return false;
  affect_ = std::make_unique<JewelAffect>();
  affect_->SetChild(this, "icon_ability_", "text_juwel_ability_");
  return true;
}

void GameJewelSorennaCombine::clear() {
  // The handlers stay: the screen is shown again from the lobby's cache.
  affect_.reset();
}

std::vector<CombineRecipe> GameJewelSorennaCombine::LoadList(int tab) const {
  std::vector<CombineRecipe> recipes;
  for (const DataJewelTable& row : gameTables().all<DataJewelTable>()) {
    if (row.jewelLevel == tab && row.canBeCombined()) recipes.push_back(recipeOf(row));
  }
  std::ranges::stable_sort(recipes, {}, &CombineRecipe::id);
  return recipes;
}

void GameJewelSorennaCombine::showSelection(const CombineRecipe& recipe) {
  const DataJewelTable* row = jewelRow(recipe.id);
  if (!row) return;
  setAddNodeSpriteFrame(row->jewelImage + ".png", get("node_juwel_icon"));
  setText("text_juwel_name", row->jewelName);
  setText("num_equip_limit_level", fmt::format("Lv.{}", row->equipLevel));
  if (affect_) affect_->SetAffect(row);
}

void GameJewelSorennaCombine::setUpList(GameTableViewUI& table) {
  table.setCells<JewelCombineCell>(JewelCombineCell::kSize, [this](JewelCombineCell& cell, int index) {
    const CombineRecipe& recipe = recipes()[static_cast<std::size_t>(index)];
    cell.onSetData(this, jewelRow(recipe.id));
    cell.setChoice(selected() && selected()->id == recipe.id);
  });
}

CGameUI* GameJewelSorennaCombine::addCard(engine::Node* holder) {
  return addUI<JewelCard>(holder);
}

void GameJewelSorennaCombine::paintCard(CGameUI& card, std::string_view picture, bool dark) {
  auto& jewel = static_cast<JewelCard&>(card);
  jewel.SetImg(picture);
  jewel.SetBlackLayer(dark);
}

bool GameJewelSorennaCombine::materialShown(int id) const {
  return heldJewel(id) != nullptr;
}

int GameJewelSorennaCombine::materialHeld(int id) const {
  const JewelItem* held = heldJewel(id);
  return held ? held->GetCheckCount() : 0;
}

std::string GameJewelSorennaCombine::materialPicture(int id) const {
  const DataJewelTable* row = jewelRow(id);
  return row ? row->jewelImage : std::string{};
}

GlobalEvent* GameJewelSorennaCombine::job() const {
  return GlobalGameEventMgr::getInstancePtr()->jewelCombine.first();
}

void GameJewelSorennaCombine::showWork(const GlobalEvent& running, CGameUI& card) {
  const DataJewelTable* row = jewelRow(static_cast<const JewelCombineEvent&>(running).jewelId);
  paintCard(card, row ? row->jewelImage : "", false);
  setText("text_jewel_name_worked", row ? row->jewelName : "");
}

std::optional<std::string> GameJewelSorennaCombine::cancelName(const GlobalEvent& /*job*/) const {
  return localText("STRING_Jewel_COMBiNE");
}

void GameJewelSorennaCombine::sendStart(JobStart type, DataId recipe) {
  NNetworkItem::Jewel_Combine_Start_Send(type, recipe);
}

void GameJewelSorennaCombine::sendComplete(JobFinish type) {
  NNetworkItem::Jewel_Combine_Complete_Send(type);
}
