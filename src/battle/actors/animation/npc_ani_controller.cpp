/*
 * Runs an enemy's look and its part in the stage: it counts the time in play, keeps the aura and
 * the eye particles on their bones, and reacts to touches and death. The clock decides how long it
 * counts as a ghost, so update() advances it before the rest. Effects are tied to the fighter by
 * weak pointers and bone names, and a missing bone or node is passed over. The death of a boss can
 * end the whole stage, depending on the grade it was given and on the semi-bosses still alive.
 */
#include "battle/actors/animation/npc_ani_controller.h"

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/stage/game_default_mode.h"
#include "battle/screens/widgets/hp_gauge.h"
#include "common/scene_control.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "fx/re_skeleton_animation.h"
#include "player/game_db/data_default.h"

namespace {

constexpr int kNpcZOrder = 50;
constexpr float kGaugeRise = 40;
constexpr uint8_t kDeadShadowOpacity = 128;
constexpr std::string_view kRootBone = "root";

struct Eye {
  std::string_view bone;
  std::string_view particles;
};

// Shares its indices with `eyes_`, so both need the same size and order.
constexpr std::array<Eye, 2> kEyes{{{"eye_l", "etc/eye_aura_l.plist"}, {"eye_r", "etc/eye_aura_r.plist"}}};

}  // namespace

// No gauge is attached here; sAtkDamage::AttackDamage() asks for it in the scenes that allow it.
void NpcAniController::Start() {
  owner().setZOrder(kNpcZOrder);
  if (SceneControl::m_CurrSceneType == SceneType::NormalPlay) AttachShadow(ShadowKind::Plain);
  SetThisHp(true);
  CreateDigUI();
  NpcBossEffect();
}

void NpcAniController::update(float dt) {
  clock += dt;
  AniController::update(dt);
  updateEyePos();
  updateBossEffectPos();
}

void NpcAniController::ReCreateSpine(std::string_view path) {
  AniController::ReCreateSpine(path);
  CreateDigUI();
}

void NpcAniController::AttachHpBar() {
  if (hpGauge()) return;
  // Only the gauge height is divided by the scale: 160 at scale 2 gives 40 + 80 = 120.
  attachGauge(GameEnemyHPGaugeUI::create(), kGaugeRise + owner().GetGaugeHeight() / owner().row().scale);
}

void NpcAniController::IngameTouchInit() {
  engine::Widget* body = owner().TouchInit(true, [this](engine::Widget*, engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Began) onTouchAggro();
  });
  body->setSwallowTouches(false);
}

// The first touch makes it the marked target through the stage's touch control. A touch on the one
// already marked goes to the character manager instead.
void NpcAniController::onTouchAggro() {
  auto* stage = dynamic_cast<GameDefaultMode*>(owner().gameMode());
  if (!stage) return;
  const InstanceId id = owner().instanceId();
  if (stage->touchControl().aggroTarget() == id) {
    CharacterManager::getInstancePtr()->AllplayerAggroTarget(id);
  } else {
    stage->touchControl().AllAggroTarget(id);
  }
}

void NpcAniController::CompleteSpineAnimation() {
  owner().ai().CmdNext();
}

void NpcAniController::SetStateAttack(int slot, int skillId) {
  if (!playAttack(slot, skillId)) return;
  if (slot >= kFirstSkillSlot) {
    // The combo ends at the first slot without an attack. With attacks in slots 0 and 1 only, the
    // count goes to 1, then to 2, where the id is 0, and starts over.
    if (isOwnSkill(slot, skillId)) RunEffect("enemy_skill_awakening01", true);
  } else if (owner().attackId(++attackCount_) == 0) {
    resetCombo();
  }
}

// Facing right therefore means mirrored, and a `dx` of 0 counts as left. A row that turns by
// animation leaves it all to the base class.
void NpcAniController::MoveArrow(float dx) {
  if (owner().row().turnsByAnimation()) return AniController::MoveArrow(dx);
  // Its art faces left.
  face(dx > 0, dx > 0);
}

// The time since its arrival makes it a ghost even when nothing else does.
bool NpcAniController::IsGhost() const {
  return clock < gameConstants().npcGhostTime || AniController::IsGhost();
}

void NpcAniController::DeadGoOutWithJump(engine::Vec2 hitPoint, DamageType blow) {
  hideBubble();
  // Asked through bossEffect(), so that an effect now serving another fighter is not taken away
  // from it.
  if (engine::Node* aura = bossEffect()) aura->removeFromParent();
  SetMatrixTime(1);
  AniController::DeadGoOutWithJump(hitPoint, blow);
  if (shadow()) shadow()->setOpacity(kDeadShadowOpacity);

  CharacterManager& manager = *CharacterManager::getInstancePtr();
  // These tests use the grade from SetBossGrade(), not that of the item row. A boss who falls
  // while a semi-boss lives does not end the stage.
  if (bossGrade_ == kSemiBossGrade) manager.StageEnemyAllDie(false);
  if (bossGrade_ == kBossGrade && !manager.IsLiveSemiBoss()) endStage();
}

// The other enemies are dealt with even without a game mode; only the clear and the show on the
// screen need one.
void NpcAniController::endStage() {
  CharacterManager::getInstancePtr()->StageEnemyAllDie(true);
  if (!owner().gameMode()) return;
  owner().gameMode()->ImposedStageClear();
  owner().ActionZoom();
  runFocusLines();
}

void NpcAniController::NpcBossEffect() {
  // Without the root bone the aura could not be placed, so it is not started at all.
  if (owner().itemBossGrade() < kSemiBossGrade || !skeleton() || !skeleton()->findBone(kRootBone)) return;
  bossEffect_ = RunEffect("boss_effect", false);
}

engine::Node* NpcAniController::bossEffect() const {
  engine::Node* aura = bossEffect_;
  // The weak pointer alone is not enough: the node may be alive but hang under another fighter.
  return aura && aura->parent() == &owner() ? aura : nullptr;
}

void NpcAniController::NpcEyeParticle() {
  if (owner().itemBossGrade() < kSemiBossGrade || !skeleton()) return;
  for (size_t eye = 0; eye < kEyes.size(); ++eye) {
    // An eye that the skeleton lacks leaves its entry empty, and placeAtBone() then skips it.
    if (!skeleton()->findBone(kEyes[eye].bone)) continue;
    const auto embers = engine::ParticleSystem::create(kEyes[eye].particles);
    skeleton()->addChild(embers);
    eyes_[eye] = embers;
  }
}

void NpcAniController::updateEyePos() {
  for (size_t eye = 0; eye < kEyes.size(); ++eye) placeAtBone(eyes_[eye], kEyes[eye].bone);
}

void NpcAniController::updateBossEffectPos() {
  placeAtBone(bossEffect(), kRootBone);
}

void NpcAniController::placeAtBone(engine::Node* node, std::string_view bone) {
  if (!node || !skeleton()) return;
  if (const auto id = skeleton()->findBone(bone)) {
    // Resets the bone before its position is read, so each call changes the skeleton as well as
    // the node.
    skeleton()->setToSetupPose(*id);
    node->setPosition(skeleton()->bonePosition(*id));
  }
}
