/*
 * Places a ground effect at a fixed sideways offset from a fighter's point. `attach` works the
 * offset and facing out once and keeps them, so `moveTo` shifts the patch without asking the
 * fighter again.
 */
#include "battle/flow/stage/skill_area.h"

#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "data/records/skills.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"

namespace {

// The values of `DataSkill::areaShape`; 0 is a box around its offset.
constexpr int kBoxAhead = 1;
constexpr int kRound = 2;

constexpr engine::Size kArtSize{256, 100};
constexpr int kZOrder = 5;

}  // namespace

void SkillArea::attach(engine::Node* parent, const Character& fighter, const DataSkill& skill) {
  detach();
  facesLeft_ = fighter.ani().IsLeft();
  const float direction = facesLeft_ ? -1 : 1;
  // Must be set before `centre` is called below. A box ahead with offset 20 and width 100, facing
  // left, gives -(20 + 50) = -70, so its near edge lies 20 from the fighter.
  offset_ = direction * (skill.areaOffset + (skill.areaShape == kBoxAhead ? skill.areaWidth / 2 : 0));
  if (skill.areaShape <= kRound) round_ = skill.areaShape == kRound;

  const auto name = round_ ? "fx_chr_skill_sector0" : "fx_chr_skill_sector1";
  effect_ = NEffectMgr::getInstancePtr()->CreateUIEffectAuto(name, parent, centre(fighter.position()));
  if (!effect_) return;
  effect_->setZOrder(kZOrder);
  // Facing left makes the x scale negative, which mirrors the art.
  effect_->setScale(direction * skill.areaWidth / kArtSize.width, skill.areaHeight / kArtSize.height);
}

void SkillArea::detach() {
  if (effect_) effect_->removeFromParent();
}

bool SkillArea::isAttached() const {
  return effect_.get() != nullptr;
}

void SkillArea::moveTo(engine::Vec2 point) {
  if (effect_) effect_->setPosition(centre(point));
}
