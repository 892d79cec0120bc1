/*
 * Draws a rim around one fighter by capturing its skeleton into a texture that has the outline
 * shader. The fighter is kept as an id and looked up at each use, so one that is gone is simply
 * not found. `DrawOutLine` has to run before the frame is drawn, because it takes the pose of that
 * moment.
 */
#include "battle/screens/layers/fighter_outline.h"

#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "engine/render/render_texture.h"
#include "engine/skeleton/skeleton_node.h"
#include "fx/effect_mgr.h"

using namespace engine;

namespace {

constexpr int kTextureWidth = 540;
constexpr int kTextureHeight = 440;
/// From the body to the middle of the texture: a fighter reaches further forward and up than back and down.
constexpr Vec2 kBodyToMiddle{80, 120};

Character* find(InstanceId id) {
  return CharacterManager::getInstancePtr()->GetCharacter(id);
}

}  // namespace

void FighterOutline::CreateRenderTexture(Node& tier) {
  if (texture_) return;
  texture_ = tier.add<RenderTexture>(kTextureWidth, kTextureHeight);
  texture_->setZOrder(-1);
  texture_->setShader(NEffectMgr::getInstancePtr()->GetShaderState(ShaderIndex::OutLine));
}

void FighterOutline::SetOutLinePlayer(InstanceId fighter) {
  // The old fighter is lowered first, so picking the same one again still leaves it lifted.
  if (const Character* before = find(fighter_)) before->ani().LayerChange(false);
  fighter_ = fighter;
  if (const Character* now = find(fighter_)) now->ani().LayerChange(true);
}

void FighterOutline::OutLineClear(bool hide) {
  if (!texture_) return;
  texture_->setVisible(false);
  // With true, `DrawOutLine` does nothing until a call with false; with false, the next
  // `DrawOutLine` may show the rim again.
  hidden_ = hide;
}

void FighterOutline::DrawOutLine() {
  if (!texture_ || hidden_) return;
  const Character* fighter = find(fighter_);
  SkeletonNode* skeleton = fighter ? fighter->ani().skeleton() : nullptr;
  texture_->setVisible(skeleton != nullptr);
  if (!skeleton) return;

  // With the body at (10, 60) the middle is (90, 180). The texture's centre is (270, 220), so the
  // skeleton is shifted by (180, 40) for the capture and put back right after.
  const Vec2 middle = skeleton->bonePosition("body").value_or(Vec2{}) + kBodyToMiddle;
  const Vec2 home = skeleton->position();
  skeleton->setPosition(home + texture_->contentSize().center() - middle);
  texture_->capture(*skeleton);
  skeleton->setPosition(home);

  texture_->setScale(fighter->scaleX(), fighter->scaleY());
  texture_->setPosition(fighter->position() + Vec2{middle.x * fighter->scaleX(), middle.y * fighter->scaleY()});
}
