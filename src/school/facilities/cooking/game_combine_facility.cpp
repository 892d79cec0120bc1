/*
 * Runs the shared screen of the combining facilities: pick a recipe, start it, watch or finish the
 * job. What differs between facilities, from node names to requests, comes from shape(). Choosing
 * a tab loads recipes_, the first of them becomes selected_, and the panels are painted from that
 * copy. SetMakeState asks for the running job and shows either the idle or the work panel. The job
 * buttons send requests and leave the panels alone; the changed event brings CombineRefrash, which
 * repaints from what is then held.
 */
#include "school/facilities/cooking/game_combine_facility.h"

#include <fmt/format.h>

#include "common/node_search.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "net/requests/job_types.h"
#include "player/item_manager.h"
#include "player/jobs/global_event.h"
#include "registry/cash_type.h"
#include "ui/framework/actions/time_text.h"
#include "ui/framework/base/theme_colors.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lists/game_table_view_ui.h"

namespace {

std::string materialName(const char* form, std::size_t slot) {
  // The pattern is not a compile-time constant here, so fmt needs runtime, and a malformed one
  // throws when run; slot 0 gives node_material_1.
  return fmt::format(fmt::runtime(form), slot + 1);
}

}  // namespace

ShownStone shownStone(const CombineRecipe& recipe) {
  // With red 0, blue 30 and yellow 20 the blue icon and 30 are returned; the yellow cost is still
  // tested in startRefusal.
  if (recipe.redStone > 0) return {cashIcon(eCashType::RedStone), recipe.redStone};
  if (recipe.blueStone > 0) return {cashIcon(eCashType::BlueStone), recipe.blueStone};
  if (recipe.yellowStone > 0) return {cashIcon(eCashType::YellowStone), recipe.yellowStone};
  // A recipe without a stone cost still needs an icon, so red stands with 0.
  return {cashIcon(eCashType::RedStone), 0};
}

bool GameCombineFacility::init() {
  const Shape& look = shape();
  addCSS(look.layout);
  for (const std::string& tab : look.tabs) tabs_.push_back(addBtnFunc(tab, &GameCombineFacility::onButtonTap));
  idle_ = get("node_idle");
  work_ = get("node_work");
  startButton_ = addBtnFunc(look.startButton, &GameCombineFacility::onCombine);
  atOnceButton_ = addUsedJamBtnFunc("button_finish", "num_gem", {this, &GameCombineFacility::onAtonce});
  working_.bind(*this, work_, {.bar = "progress"},
                {.situation = look.situation,
                 .find = [this] { return shape().job(); },
                 .finish = [this](int /*key*/, JobFinish how) { shape().sendComplete(how); },
                 .speedUpWhenDone = true});
  // Some jobs cannot be cancelled here; the variant says which.
  addBtnFunc("button_cancel", &GameCombineFacility::onCancel, work_);
  // A negative answer means that no tab matched; 0 keeps tab_ usable as an index.
  if (!tabs_.empty()) tab_ = std::max(0, ButtonTabEnableTextOn(tabs_.front(), tabs_, "text_on", "text_off"));
  return true;
}

void GameCombineFacility::UiEvent() {
  onEvent(shape().changed, &GameCombineFacility::CombineRefrash);
}

void GameCombineFacility::Start() {
  const Shape& look = shape();
  list_ = GameTableViewUI::createIn(*this, "listview");
  look.cells(*this, *list_);
  workCard_ = look.makeCard(*this, get(look.workCard));
  if (workCard_) look.paintCard(*workCard_, "", false);
  for (std::size_t slot = 0; slot < materialCards_.size(); ++slot) {
    materialCards_[slot] = look.makeCard(*this, get(materialName("node_material_{}", slot)));
    setShown(materialCards_[slot], look.cardsShownAtStart);
    // Cards hidden at the start take their counts and plates with them until selectMaterial fills
    // the slots.
    if (look.cardsShownAtStart) continue;
    setText(materialName("num_material_{}", slot), "");
    setShown(get(materialName("bg_material_{}", slot)), false);
  }
}

void GameCombineFacility::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (visible) {
    if (!tabs_.empty()) ButtonTabEnableTextOn(tabs_[static_cast<std::size_t>(tab_)], tabs_, "text_on", "text_off");
    // The recipes are loaded anew on each showing, also for a facility without tabs.
    SetTab(tab_);
  } else {
    tab_ = 0;
  }
  setAddNodeBackSprite(shape().background, "node_bg_img");
}

void GameCombineFacility::CombineRefrash() {
  // The choice is kept; painting it again updates its held counts.
  if (selected_) selectMaterial(*selected_);
  SetMakeState();
  // The rows count what is held too, and mark what can be made, so they follow what was spent or made.
  ReLoadData(false);
}

void GameCombineFacility::SetTab(int tab) {
  recipes_ = shape().recipes(tab);
  ReLoadData(true);
}

// With reselect the first recipe is chosen, as on a change of tab; without it the rows are redrawn
// and the choice stays.
void GameCombineFacility::ReLoadData(bool reselect) {
  if (!list_) return;
  list_->SetTableViewCount(static_cast<int>(recipes_.size()));
  if (!reselect) {
    list_->ViewReLoadData();
    return;
  }
  // A copy is passed, so the chosen recipe does not refer into recipes_ while the screen updates.
  if (!recipes_.empty()) onSelectList(CombineRecipe{recipes_.front()});
  list_->ReLoadData();
}

void GameCombineFacility::onSelectList(const CombineRecipe& recipe) {
  // Stored first because SetMakeState and the list's cells read selected_ rather than the
  // argument.
  selected_ = recipe;
  showSelection(recipe);
  selectMaterial(recipe);
  SetMakeState();
  if (!list_) return;
  list_->SetTableViewCount(static_cast<int>(recipes_.size()));
  list_->ViewReLoadData();
}

void GameCombineFacility::selectMaterial(const CombineRecipe& recipe) {
  const Shape& look = shape();
  for (std::size_t slot = 0; slot < recipe.materials.size(); ++slot) {
    const CombineRecipe::Material& material = recipe.materials[slot];
    // The facility decides which ids count as filled; an unfilled slot hides its card, count and
    // plate alike, so none stays from the recipe before.
    const bool shown = look.materialShown(material.id);
    CGameUI* card = materialCards_[slot];
    setShown(card, shown);
    engine::Text* count = get<engine::Text>(materialName("num_material_{}", slot));
    setShown(count, shown);
    setShown(get(materialName("bg_material_{}", slot)), shown);
    if (!shown) continue;
    if (card) look.paintCard(*card, look.materialPicture(material.id), false);
    const int held = look.materialHeld(material.id);
    if (!count) continue;
    count->setText(fmt::format("{}/{}", held, material.count));
    count->setTextColor(held < material.count ? tooDearColor() : engine::kWhite);
  }
}

void GameCombineFacility::SetMakeState() {
  GlobalEvent* running = shape().job();
  setShown(idle_, !running);
  setShown(work_, running != nullptr);
  if (running) {
    SetWork(*running);
  } else {
    SetIdle();
  }
}

void GameCombineFacility::SetIdle() {
  working_.show(nullptr);
  if (!selected_) {
    setText("num_time", "00:00:00", startButton_);
    setText("num_gold", 0, idle_);
    setText("num_gem", 0, atOnceButton_);
    setText("num_stone", 0, idle_);
    return;
  }
  const CombineRecipe& recipe = *selected_;
  // Minutes become seconds: 10 minutes is passed as 600, along with all four costs.
  const int price = ItemManager::getInstancePtr()->AtOnceJam(recipe.minutes * 60, recipe.gold, recipe.redStone,
                                                             recipe.blueStone, recipe.yellowStone);
  setTextMoney("num_gem", price, atOnceButton_);
  setText("num_time", timeText(int64_t{recipe.minutes} * 60), startButton_);
  setText("num_gold", recipe.gold, idle_);
  const ShownStone stone = shownStone(recipe);
  setText("num_stone", stone.cost, idle_);
  setSpriteFrameName("icon_stone", stone.icon, idle_);
}

void GameCombineFacility::SetWork(GlobalEvent& running) {
  working_.show(&running);
  if (!workCard_) return;
  // A job whose row is gone shows nothing rather than the last job's picture and name.
  const Work work = shape().work(running);
  shape().paintCard(*workCard_, work.picture, false);
  setText(shape().workName, work.name);
}

// Gives no value when nothing is chosen, Ok when the start may go on, or else the first obstacle.
// The order decides the message: a running job, then materials, then gold, red, blue and yellow
// stones, so a lack of both gold and blue stone is told as gold.
std::optional<ResultCode> GameCombineFacility::startRefusal(bool atOnce) const {
  if (!selected_) return std::nullopt;
  const Shape& look = shape();
  if (look.job()) return look.busy;
  const CombineRecipe& recipe = *selected_;
  for (const CombineRecipe::Material& material : recipe.materials) {
    if (look.materialTested(material.id) && look.materialHeld(material.id) < material.count) {
      return ResultCode::NotEnoughMatrials;
    }
  }
  // Materials are tested before this, so an immediate start may skip gold and stones but not
  // ingredients.
  if (atOnce && look.atOnceSkipsCosts) return ResultCode::Ok;
  const auto& items = *ItemManager::getInstancePtr();
  if (!items.IsUsedCash(eCashType::Gold, recipe.gold)) return ResultCode::NotEnoughGold;
  if (!items.IsUsedCash(eCashType::RedStone, recipe.redStone)) return ResultCode::NotEnoughRedStone;
  if (!items.IsUsedCash(eCashType::BlueStone, recipe.blueStone)) return ResultCode::NotEnoughBlueStone;
  if (!items.IsUsedCash(eCashType::YellowStone, recipe.yellowStone)) return ResultCode::NotEnoughYellowStone;
  return ResultCode::Ok;
}

bool GameCombineFacility::IsCombine(bool atOnce) {
  const std::optional<ResultCode> refusal = startRefusal(atOnce);
  // A missing selection is refused without a message.
  if (!refusal) return false;
  if (*refusal == ResultCode::Ok) return true;
  LayerEventMgr::RunErrorMsg(*refusal);
  return false;
}

// Buttons

void GameCombineFacility::onButtonTap(engine::Widget* tab) {
  const int chosen = ButtonTabEnableTextOn(tab, tabs_, "text_on", "text_off");
  if (chosen < 0) return;
  tab_ = chosen;
  SetTab(tab_);
}

void GameCombineFacility::onCombine() {
  // IsCombine is true only with a recipe selected, so selected_ can be read here.
  if (IsCombine(false)) shape().sendStart(JobStart::Timed, selected_->id);
}

void GameCombineFacility::onAtonce() {
  if (IsCombine(true)) shape().sendStart(JobStart::AtOnce, selected_->id);
}

void GameCombineFacility::onCancel() {
  const GlobalEvent* running = shape().job();
  // The job may have ended since the button was drawn, so it is asked for again.
  if (!running || !ownerLayer()) return;
  const std::optional<std::string> name = shape().cancelName(*running);
  if (!name) return;
  // The cancel request goes out only from the callback given to the question.
  ownerLayer()->AskProcessCancel(*name, {this, [this] { shape().sendComplete(JobFinish::Cancel); }});
}
