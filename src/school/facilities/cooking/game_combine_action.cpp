/*
 * Plays the effect for a finished product and then uncovers the result.
 * GameCombineActionFood::SetMakeItem hides the result, fills in the texts, picks the effect names
 * and calls OnStartAction; EffectComplete, reached when the effect ends or the player touches,
 * shows the result and starts the loop. The subclass init sets root_, and for food the result and
 * effect nodes too, so it must run before Start. Hiding the popup removes the effect.
 */
#include "school/facilities/cooking/game_combine_action.h"

#include "common/node_search.h"
#include "data/normal_data_mgr.h"
#include "data/records/supplies.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "player/game_db/data_default.h"
#include "registry/consume_type.h"
#include "school/facilities/cooking/food_lines.h"
#include "ui/framework/lobby/lobby_layer.h"

namespace {

/// Food that gives characters experience has a feast of its own.
constexpr auto kExperienceFood = ConsumeType::FoodCharExp;

std::string combineEffect(std::size_t entry) {
  // A constants list that is too short gives an empty name, which OnStartAction and EffectComplete
  // take as nothing to play.
  const std::vector<std::string>& names = gameConstants().combineEffect;
  return entry < names.size() ? names[entry] : std::string{};
}

}  // namespace

void GameCombineAction::Start() {
  addBtnFunc("button_ok", &GameCombineAction::onOk, root_);
}

void GameCombineAction::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  TouchInit(visible);
  if (!visible) ClearSpine();
}

ReSkeletonAnimation* GameCombineAction::effect() const {
  return effect_.get();
}

bool GameCombineAction::showsResult() const {
  return result_ && result_->isVisible();
}

bool GameCombineAction::onTouchBegan(const engine::Touch& /*touch*/) {
  // A touch skips the rest of the effect, but only while the result is still hidden.
  if (result_ && !result_->isVisible()) EffectComplete();
  return true;
}

void GameCombineAction::ClearSpine() {
  if (ReSkeletonAnimation* shown = effect_.get()) shown->removeFromParent();
  effect_ = nullptr;
}

void GameCombineAction::OnStartAction() {
  ClearSpine();
  if (effectName_.empty() || !effectHolder_) return;
  ReSkeletonAnimation* created = NEffectMgr::getInstancePtr()->CreateUIEffectAuto(effectName_, effectHolder_);
  effect_ = created;
  if (created) created->setCompleteListener([this](const engine::TrackEntry&) { EffectComplete(); });
}

void GameCombineAction::EffectComplete() {
  setShown(result_, true);
  ReSkeletonAnimation* shown = effect_.get();
  if (!shown) return;
  // The listener goes before the loop starts, or each round of the loop would call back here.
  shown->setCompleteListener({});
  if (!loopName_.empty()) shown->setAnimation(0, loopName_, true);
}

void GameCombineAction::onOk() {
  if (LobbyLayer* lobby = LobbyLayer::of(*this)) lobby->BackClinkUI();
}

bool GameCombineActionFood::init() {
  if (!GamePopup::init()) return false;
  root_ = addCSS("ui/Popup/Npc_popup/Npc_tuvelin/Npc_tuvelin_result.csb");
  result_ = get("node_result", root_);
  effectHolder_ = get("node_effect", root_);
  return true;
}

void GameCombineActionFood::SetMakeItem(uint32_t food) {
  setShown(result_, false);
  item_ = gameTables().probe<DataConsumeItem>(food);
  if (!item_) return;
  setText("food_name", item_->consumeName, root_);
  const auto [first, second] = splitLines(item_->consumeInfo);
  setText("food_info_1", first, root_);
  setText("food_info_2", second, root_);
  setAddNodeSpriteFrame(item_->consumeIcon, get("node_card", root_));
  // Names come in pairs of effect and loop: experience food takes entries 0 and 1, other food 2
  // and 3.
  const std::size_t pair = item_->consumeKind == kExperienceFood ? 0 : 2;
  effectName_ = combineEffect(pair);
  loopName_ = combineEffect(pair + 1);
  OnStartAction();
}

bool GameCombineActionJewel::init() {
  if (!GamePopup::init()) return false;
  root_ = addCSS("ui/Popup/Npc_popup/Npc_tuvelin/Npc_sorenna_result.csb");
  return true;
}
