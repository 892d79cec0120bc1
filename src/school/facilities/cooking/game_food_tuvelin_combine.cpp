/*
 * Supplies the cafeteria's side of the combining screen: dish rows become `CombineRecipe`s, and a
 * static `Shape` of callbacks gives the base its materials, its running job and its server
 * commands. Choosing a dish fills its detail, and a tap on one of its materials opens a panel that
 * remembers the ingredient. The panel's link then looks for a monster that leaves this ingredient,
 * using recent search results or sending a search and going on when the answer comes. Two flags
 * keep waiting for the answer apart from the search being under way, so closing the screen drops
 * the jump but not the search.
 */
#include "school/facilities/cooking/game_food_tuvelin_combine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "common/node_search.h"
#include "common/util/calendar.h"
#include "common/util/text.h"
#include "data/normal_data_mgr.h"
#include "data/records/supplies.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "lobby/model/guide_manager.h"
#include "net/requests/items/network_item.h"
#include "net/requests/world/network_world.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/jobs/global_game_event_mgr.h"
#include "registry/accel_situation.h"
#include "school/facilities/cooking/combine_parts.h"
#include "school/facilities/cooking/food_combine_cell.h"
#include "school/facilities/cooking/food_lines.h"
#include "school/facilities/cooking/food_material_card.h"
#include "school/facilities/cooking/ingredient_source.h"
#include "ui/framework/actions/time_text.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "ui/framework/messages/game_msg_popup.h"
#include "world/map/model/world_records.h"
#include "world/popups/commands/march_numbers.h"
#include "world/popups/tiles/game_world_search.h"

namespace {

const DataFoodRecipe* recipeRow(DataId id) {
  return gameTables().probe<DataFoodRecipe>(id);
}

const DataFoodMaterial* ingredientRow(int id) {
  // Zero and negative ids give null before the table is asked, so callers can pass the id of an
  // empty slot as it stands.
  return id > 0 ? gameTables().probe<DataFoodMaterial>(id) : nullptr;
}

std::vector<CombineRecipe> recipesOf(int tab) {
  std::vector<CombineRecipe> recipes;
  for (const DataFoodRecipe& row : gameTables().all<DataFoodRecipe>()) {
    if (row.recipeTab == tab) recipes.push_back(GameFoodTuvelinCombine::recipeOf(row));
  }
  // `Shape::recipes` promises ascending ids, and the first recipe is the one that `ReLoadData`
  // chooses, so the order of the table's rows is not relied on.
  std::ranges::stable_sort(recipes, {}, &CombineRecipe::id);
  return recipes;
}

}  // namespace

CombineRecipe GameFoodTuvelinCombine::recipeOf(const DataFoodRecipe& row) {
  CombineRecipe recipe{static_cast<DataId>(row.id),
                       row.recipeName,
                       row.cookMinutes,
                       row.cookGold,
                       row.cookRedStone,
                       row.cookBlueStone,
                       row.cookYellowStone,
                       {}};
  // The slot index is kept: `showSelection` and `onShowInfo` use the same index for `materials`
  // and for the info buttons, so packing the filled slots together here would need a change there
  // too.
  for (std::size_t slot = 0; slot < row.ingredients.size(); ++slot) {
    recipe.materials[slot] = {row.ingredients[slot].ingredientId, row.ingredients[slot].ingredientCount};
  }
  return recipe;
}

const GameCombineFacility::Shape& GameFoodTuvelinCombine::shape() const {
  // Built on the first call and shared by all instances of the screen. The lambdas therefore
  // capture nothing, and ask the tables and managers anew each time they are called.
  static const Shape kShape{
      .layout = "ui/Popup/Npc_popup/Npc_tuvelin/Npc_tuvelin_function.csb",
      .tabs = {"button_tap_drink", "button_tap_dessert"},
      .startButton = "button_cook",
      .workCard = "node_food_card",
      .workName = "text_food_name_cooked",
      .background = "ui_board_cookbg_0.png",
      .changed = EventId::CookingChanged,
      .situation = AccelSituation::Food,
      .busy = ResultCode::AlreadyCookFood,
      .atOnceSkipsCosts = true,
      .cardsShownAtStart = true,
      .recipes = recipesOf,
      .cells = combine_parts::cells<FoodCombineCell>(recipeRow),
      .makeCard = combine_parts::makeCard<FoodMaterialCard>,
      .paintCard = combine_parts::paintCard<FoodMaterialCard>,
      .materialShown = [](int id) { return ingredientRow(id) != nullptr; },
      // Content marks an empty slot with -1; the start skips 0 as well.
      .materialTested = [](int id) { return id != -1 && id != 0; },
      .materialHeld =
          [](int id) {
            const CFoodMaterial* held = ItemManager::getInstancePtr()->consumeBag().GetHaveFoodMaterial(id);
            return held ? held->count : 0;
          },
      .materialPicture =
          [](int id) {
            const DataFoodMaterial* row = ingredientRow(id);
            return row ? row->materialPicture : std::string{};
          },
      .job = []() -> GlobalEvent* { return GlobalGameEventMgr::getInstancePtr()->foodCook.first(); },
      .work =
          [](const GlobalEvent& running) {
            // The cast holds only for events out of `foodCook`, which is where `job` above takes
            // them from.
            const DataFoodRecipe* row = recipeRow(static_cast<const FoodCookEvent&>(running).recipeId);
            return row ? Work{row->recipePicture, row->recipeName} : Work{};
          },
      .cancelName = [](const GlobalEvent& running) -> std::optional<std::string> {
        const DataFoodRecipe* row = recipeRow(static_cast<const FoodCookEvent&>(running).recipeId);
        // Without a row there is no dish to name in the question, and nullopt tells the base that
        // the job cannot be cancelled here.
        return row ? std::optional{row->recipeName} : std::nullopt;
      },
      .sendStart = [](JobStart type, DataId recipe) { NNetworkItem::Food_Cook_Start_Send(type, recipe); },
      .sendComplete = [](JobFinish type) { NNetworkItem::Food_Cook_Complete_Send(type); },
  };
  return kShape;
}

bool GameFoodTuvelinCombine::init() {
  if (!GameCombineFacility::init()) return false;
  for (std::size_t slot = 0; slot < infoButtons_.size(); ++slot) {
    // Slots count from 0 and the layout's names from 1, so slot 0 is "button_material_1" and slot
    // 3 is "button_material_4".
    infoButtons_[slot] = addBtnFunc(fmt::format("button_material_{}", slot + 1), &GameFoodTuvelinCombine::onShowInfo);
  }
  // Closes only the ingredient panel; the screen behind it stays open.
  addBtnFunc(
      "button_exit", [this] { setNodeVisible("node_item_popup", false); }, get("node_item_popup"));
  addBtnFunc("button_link", &GameFoodTuvelinCombine::oninfoMoveWorld, get("node_item_popup"));
  return true;
}

void GameFoodTuvelinCombine::setVisible(bool visible) {
  GameCombineFacility::setVisible(visible);
  // Only the waiting ends. `searchOnItsWay_` stays set until the answer arrives, so that a later
  // tap joins that search instead of sending a second one.
  if (!visible) searching_ = false;
}

void GameFoodTuvelinCombine::showSelection(const CombineRecipe& recipe) {
  const DataFoodRecipe* row = recipeRow(recipe.id);
  if (!row) return;
  setAddNodeSpriteFrame(row->recipePicture, get("node_food_icon"));
  // The list's rows have names of the same node name: the chosen dish's is the one beside its picture.
  setText("text_food_name", row->recipeName, get("node_dish"));
  // A slot that the dish asks nothing of shows no ingredient, and has nothing to tell of.
  for (std::size_t slot = 0; slot < infoButtons_.size(); ++slot) {
    setShown(infoButtons_[slot], ingredientRow(recipe.materials[slot].id) != nullptr);
  }
  selectAffect(*row);
}

void GameFoodTuvelinCombine::selectAffect(const DataFoodRecipe& recipe) {
  // The panel may still show an ingredient of the dish chosen before.
  setNodeVisible("node_item_popup", false);
  // The link leads out to the world map, so it appears only from the guide step in `locks().world`
  // onwards, that step included.
  setNodeVisible("button_link", guideManager().currentGuide() >= guideManager().locks().world, get("node_item_popup"));
  const auto [first, second] = foodLines(recipe);
  setText("text_food_ability_1", first);
  setText("text_food_ability_2", second);
}

void GameFoodTuvelinCombine::onShowInfo(engine::Widget* button) {
  if (!selected()) return;
  // The tapped button's position is its slot. A widget that is not among the four gives 4, which
  // the size check below turns away.
  const auto slot =
      std::ranges::find_if(infoButtons_, [button](const engine::Widget* info) { return info == button; }) -
      infoButtons_.begin();
  if (slot >= std::ssize(infoButtons_)) return;
  const int id = selected()->materials[static_cast<std::size_t>(slot)].id;
  if (id != -1 && id != 0) ShowMeterialInfo(id);
}

void GameFoodTuvelinCombine::ShowMeterialInfo(int ingredient) {
  const DataFoodMaterial* row = ingredientRow(ingredient);
  if (!row) return;
  engine::Node* panel = get("node_item_popup");
  setAddNodeSpriteFrame(row->materialPicture, get("node_item_icon", panel));
  setText("text_item_name", row->materialName, panel);
  setText("text_item_info", row->materialInfo, panel);
  setText("text_item_get_info", row->materialGetInfo, panel);
  setShown(panel, true);
  // Kept for the link button, whose handler is given no id. The initial 0 is refused there, so the
  // link does nothing until a panel has been filled.
  shownIngredient_ = ingredient;
}

void GameFoodTuvelinCombine::oninfoMoveWorld() {
  // A tap again while the search is on its way waits for the same answer: the command, still pending, would be
  // refused.
  if (!LobbyLayer::of(*this) || shownIngredient_ <= 0 || searching_) return;
  // `leadToSource` reads the results under the same first entry; the two must stay alike, or it
  // would look through results other than those searched for.
  const srSearchButtonInfo& monsters = kSearchButtons[0];
  const WorldSearchList* found = NGameDbMgr::getInstancePtr()->GetWorldSearchList(monsters.kind, monsters.category);
  // Results found at clock 1000 serve while the clock is below 1000 + `kReuseSeconds`; from that
  // moment on a new search is needed.
  if (found && getClock() < found->time + GameWorldSearchUI::kReuseSeconds) return leadToSource();
  // The search that the cafeteria gave up on closing is still on its way: the command, still pending, would refuse a
  // new one, and its answer is the one asked for again.
  if (searchOnItsWay_) {
    searching_ = true;
    return;
  }
  engine::Vec2 start;
  engine::Vec2 end;
  GameWorldSearchUI::SearchStPosAndEndPos(ownAvata().tile, start, end);
  // The answer can come after the screen has been destroyed. The weak reference is then empty and
  // the answer is dropped.
  const auto heard = [self = engine::Weak<GameFoodTuvelinCombine>{this}](CommandId, ResultCode code) {
    if (self) self->onMonstersFound(code);
  };
  // Both flags take the result of the send, so a command that was not sent leaves them false and
  // the next tap can try again. The corners are rounded down, not towards zero: 12.7 becomes 12
  // and -0.5 becomes -1.
  searching_ = searchOnItsWay_ =
      NNetworkWorld::World_Search_Send(monsters.kind, monsters.category, {std::floor(start.x), std::floor(start.y)},
                                       {std::floor(end.x), std::floor(end.y)}, heard);
}

void GameFoodTuvelinCombine::onMonstersFound(ResultCode code) {
  // Cleared for every result code, since a refused search is over too and must not hold up the
  // next one.
  searchOnItsWay_ = false;
  // Reads the wait and ends it in one step. After a close the flag is already false, so even an Ok
  // answer leads nowhere; a refusal ends the wait without a jump.
  if (std::exchange(searching_, false) && code == ResultCode::Ok) leadToSource();
}

void GameFoodTuvelinCombine::leadToSource() {
  LobbyLayer* lobby = LobbyLayer::of(*this);
  // The ingredient is read now, not when the search was sent: if another panel was opened
  // meanwhile, the jump is for that one.
  const DataFoodMaterial* row = ingredientRow(shownIngredient_);
  if (!lobby || !row) return;
  const srSearchButtonInfo& button = kSearchButtons[0];
  const std::vector<WorldSearchData> monsters =
      NGameDbMgr::getInstancePtr()->SearchDataList(button.kind, button.category, GameWorldSearchUI::kNoFilter);
  // The results are taken unfiltered, so this level is what keeps monsters too strong for the
  // player out of the choice.
  const int reach = attackableMonsterLevel();
  if (const auto source = nearestIngredientSource(shownIngredient_, monsters, reach, ownAvata().tile)) {
    lobby->ALLHideUI();
    lobby->ChangeLobbyLayerUI(LobbyView::World, true);
    // Both events carry a place on the world map, so they are raised only after the lobby has been
    // changed to that view.
    LayerEventMgr::RunLayerEvent(Delivery::Wait, EventId::WorldGoToTile, source->tile);
    LayerEventMgr::RunLayerEvent(Delivery::Wait, EventId::WorldTileEffect, source->tile);
    return;
  }
  // Nothing to hunt yet: the level that leaves it is out of reach, or no rival of a level in reach is near.
  const std::optional<int> lowest = lowestIngredientLevel(shownIngredient_);
  // With a lowest level of 12 and a reach of 9 the box names the ingredient, 12 and 9. With a
  // lowest level of 5 the level is no obstacle, so the other message is shown; it also serves an
  // ingredient that no reward row lists.
  if (lowest && *lowest > reach) {
    if (GameMsgPopup* box = lobby->SetMsgPopup(MessageId::IngredientOutOfReach)) {
      box->SetMsgText(fillText(box->rowText(), row->materialName, *lowest, reach));
    }
  } else if (GameMsgPopup* box = lobby->SetMsgPopup(MessageId::IngredientNotNearby)) {
    box->SetMsgText(fillText(box->rowText(), row->materialName));
  }
}
