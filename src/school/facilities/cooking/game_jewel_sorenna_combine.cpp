/*
 * Supplies the jeweller's side of the combining screen. Rows that can be combined become
 * `CombineRecipe`s whose materials are jewels of the same table, and a static `Shape` of callbacks
 * lets the base read what is held, follow the running job and send commands. The base hands the
 * chosen recipe back through `showSelection`, which fills its picture, name, level and effects.
 * The effect helper is made in `init` and dropped in `clear`, so it can be absent while the screen
 * still exists.
 */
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
#include "school/facilities/cooking/combine_parts.h"
#include "school/facilities/cooking/jewel_combine_cell.h"
#include "school/facilities/jewels/jewel_affect.h"
#include "school/facilities/jewels/jewel_card.h"

namespace {

const DataJewelTable* jewelRow(DataId id) {
  return gameTables().probe<DataJewelTable>(id);
}

const JewelItem* heldJewel(int id) {
  return ItemManager::getInstancePtr()->jewels().FindJewelItem(id);
}

std::vector<CombineRecipe> recipesOf(int tab) {
  std::vector<CombineRecipe> recipes;
  for (const DataJewelTable& row : gameTables().all<DataJewelTable>()) {
    // The tab is compared with the jewel level directly, so the base's tab numbers and the table's
    // levels must count alike.
    if (row.jewelLevel == tab && row.canBeCombined()) recipes.push_back(GameJewelSorennaCombine::recipeOf(row));
  }
  // The base expects ascending ids, whatever order the table has.
  std::ranges::stable_sort(recipes, {}, &CombineRecipe::id);
  return recipes;
}

}  // namespace

// Constructor and destructor are defined here because the header only declares `JewelAffect`, and
// `unique_ptr` needs the complete type to delete it.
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
  // One object serves all instances, so nothing in it may depend on a particular screen.
  static const Shape kShape{
      .layout = "ui/Popup/Npc_popup/Npc_sorenna/Npc_sorenna_combination.csb",
      .tabs = {"button_tap_1", "button_tap_2", "button_tap_3", "button_tap_4", "button_tap_5", "button_tap_6"},
      .startButton = "button_combination",
      .workCard = "node_jewel_card",
      .workName = "text_jewel_name_worked",
      .background = "ui_board_jewelbg_0.png",
      .changed = EventId::JewelCombineChanged,
      .situation = AccelSituation::Jewel,
      .busy = ResultCode::AlreadyCombineJewel,
      .atOnceSkipsCosts = false,
      .cardsShownAtStart = false,
      .recipes = recipesOf,
      .cells = combine_parts::cells<JewelCombineCell>(jewelRow),
      .makeCard = combine_parts::makeCard<JewelCard>,
      .paintCard = combine_parts::paintCard<JewelCard>,
      .materialShown = [](int id) { return heldJewel(id) != nullptr; },
      .materialTested = [](int id) { return heldJewel(id) != nullptr; },
      .materialHeld =
          [](int id) {
            const JewelItem* held = heldJewel(id);
            // No entry counts as 0; with an entry the number is `GetCheckCount`.
            return held ? held->GetCheckCount() : 0;
          },
      .materialPicture =
          [](int id) {
            const DataJewelTable* row = jewelRow(id);
            return row ? row->jewelImage : std::string{};
          },
      .job = []() -> GlobalEvent* { return GlobalGameEventMgr::getInstancePtr()->jewelCombine.first(); },
      .work =
          [](const GlobalEvent& running) {
            // Valid only because `job` above takes its events from `jewelCombine`.
            const DataJewelTable* row = jewelRow(static_cast<const JewelCombineEvent&>(running).jewelId);
            return row ? Work{row->jewelImage, row->jewelName} : Work{};
          },
      .cancelName = [](const GlobalEvent& /*job*/) -> std::optional<std::string> {
        // A fixed text stands for the job whatever jewel it makes, so there is no row to look up
        // and the answer is never nullopt.
        return localText("STRING_Jewel_COMBiNE");
      },
      .sendStart = [](JobStart type, DataId recipe) { NNetworkItem::Jewel_Combine_Start_Send(type, recipe); },
      .sendComplete = [](JobFinish type) { NNetworkItem::Jewel_Combine_Complete_Send(type); },
  };
  return kShape;
}

bool GameJewelSorennaCombine::init() {
  if (!GameCombineFacility::init()) return false;
  // Made only once the base's `init` has succeeded; the two name prefixes tell the helper which
  // icons and texts of this screen to fill.
  affect_ = std::make_unique<JewelAffect>();
  affect_->SetChild(this, "icon_ability_", "text_juwel_ability_");
  return true;
}

void GameJewelSorennaCombine::clear() {
  // The handlers stay: the screen is shown again from the lobby's cache.
  affect_.reset();
}

void GameJewelSorennaCombine::showSelection(const CombineRecipe& recipe) {
  const DataJewelTable* row = jewelRow(recipe.id);
  if (!row) return;
  // The row's image name has no extension, and this lookup adds it: "a" is asked for as "a.png".
  // The `Shape` callbacks pass the same name on without it.
  setAddNodeSpriteFrame(row->jewelImage + ".png", get("node_juwel_icon"));
  setText("text_juwel_name", row->jewelName);
  setText("num_equip_limit_level", fmt::format("Lv.{}", row->equipLevel));
  // Null after `clear`; the rest of the detail is filled all the same.
  if (affect_) affect_->SetAffect(row);
}
