/*
 * Shows one recommended figure on a stand that the caller supplies, with its animations and the
 * glow of its rarity. CreateCharacter comes first, since it sets both the figure and the rarity
 * that the glow reads. The figure is held weakly, so the methods that animate it do nothing once
 * it is gone.
 */
#include "shop/scouting/recommend_char.h"

#include <fmt/format.h>

#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "engine/actions/actions.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "net/connection/net_user_info.h"
#include "shop/scouting/recommend_info.h"

using namespace engine;

namespace {

constexpr const char* kRarityNames[] = {"", "r", "sr", "ssr"};

}  // namespace

RecommendChar::RecommendChar(Node* stand, Node* picture, Node* panel)
    : stand_(stand), picture_(picture), panel_(panel) {}

RecommendChar::~RecommendChar() {
  dropCharacter();
}

void RecommendChar::Start() {
  info_ = addUI<RecommendInfo>(panel_);
}

void RecommendChar::clear() {
  dropCharacter();
  CGameUI::clear();
}

Character* RecommendChar::character() const {
  return character_.get();
}

void RecommendChar::CreateCharacter(const sCardRecommend& entry) {
  dropCharacter();
  const auto* row = gameTables().probe<DataItem>(entry.dataId);
  // Rarity 0 stands for an unknown card and keeps CharacterEffect from running.
  rarity_ = row ? row->rarity : 0;
  Character* figure =
      stand_ ? CharacterManager::getInstancePtr()->CreateTempCharacter(entry.dataId, std::max(entry.grade, 1))
             : nullptr;
  if (!figure) return;
  figure->ani().KeySetAnimation("char_idle", true);
  stand_->addChild(figure);
  character_ = figure;
}

void RecommendChar::walk(float seconds) {
  Character* figure = character();
  if (!figure) return;
  if (seconds <= 0) {
    figure->ani().KeySetAnimation("char_idle", true);
    return;
  }
  figure->ani().KeySetAnimation("char_move", true);
  // An earlier walk's pending return to idle would cut this one short. This also cancels a glow
  // still waiting on the figure, so walk has to be called before CharacterEffect.
  figure->stopAllActions();
  figure->runAction(
      act::sequence({act::delay(seconds), act::call([figure] { figure->ani().KeySetAnimation("char_idle", true); })}));
}

void RecommendChar::stun() {
  if (Character* figure = character()) figure->ani().KeySetAnimation("char_stun", true);
}

void RecommendChar::win() {
  if (Character* figure = character()) figure->ani().WinAnimation(false);
}

void RecommendChar::CharacterEffect(bool idle, float delay) {
  Character* figure = character();
  // Rarities 1 to 3 are the ones with a name in kRarityNames; this check also keeps the index in
  // range.
  if (!figure || rarity_ <= 0 || rarity_ > 3) return;
  const std::string action = fmt::format("ui_gacha_gradefx_{}_action", kRarityNames[rarity_]);
  const std::string lasting = fmt::format("ui_gacha_gradefx_{}_idle", kRarityNames[rarity_]);
  // The glow hangs below the stand and inherits its scale, so that is divided out: a stand at 0.5
  // gives 1.8, which shows as 0.9.
  const float scale = stand_ && stand_->scaleY() != 0 ? 0.9f / stand_->scaleY() : 0.9f;
  for (Node* child : figure->children()) {
    if (auto* effect = dynamic_cast<ReSkeletonAnimation*>(child); effect && effect->effectName() == action)
      effect->setVisible(false);
  }
  const auto startIdle = [figure, lasting, scale] {
    if (auto* effect = NEffectMgr::getInstancePtr()->CreateUIEffectAuto(lasting, figure)) effect->setScale(scale);
  };
  if (idle) return startIdle();
  figure->runAction(act::sequence({act::delay(delay), act::call([figure, action, scale, startIdle] {
                                     auto* effect = NEffectMgr::getInstancePtr()->CreateUIEffectAuto(action, figure);
                                     // Without the opening effect the lasting one starts right
                                     // away; otherwise it follows when the opening one completes.
                                     if (!effect) return startIdle();
                                     effect->setScale(scale);
                                     effect->setCompleteListener([startIdle](const TrackEntry&) { startIdle(); });
                                   })}));
}

// The figure is taken out of the manager by its instance id and cleared while it still hangs on
// the stand. The reference is emptied last, so a second call finds nothing to do.
void RecommendChar::dropCharacter() {
  Character* figure = character();
  if (!figure) return;
  CharacterManager::getInstancePtr()->EraseContainer(figure->instanceId());
  figure->Clear();
  figure->removeFromParent();
  character_.reset();
}
