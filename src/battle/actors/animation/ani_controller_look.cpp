// Shaders, the shadow and the rising numbers.
#include <algorithm>
#include <array>
#include <cmath>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/game_mode.h"
#include "battle/screens/widgets/game_upper_number.h"
#include "common/scene_control.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "fx/effect_mgr.h"
#include "ui/framework/layer/base_layer.h"

namespace {

// Counted in calls of ShaderTimeUpdate(), not in seconds: the fifth call after the last hit ends
// the flash.
constexpr int kFlashFrames = 5;
// Added on each call whatever dt is, so the pulse follows the frame rate. The absolute cosine
// repeats after pi, which is about 63 calls.
constexpr float kShaderClockStep = 0.05F;
constexpr float kAggroCheckInterval = 0.3F;

constexpr int kShadowZOrder = -2;
/// In the order of `ShadowKind`.
constexpr std::array kShadowPictures{"etc/character_shadow.png", "etc/character_shadow_ally.png",
                                     "etc/character_shadow_enemy.png"};

// Numbers start at these multiples of the fighter's height. The enemies' styles follow the players'.
constexpr float kDamageRise = 1.5F;
constexpr float kHealRise = 1.3F;

// Does nothing without a skeleton or a shader on it, so callers need not check either.
template <class Value>
void setUniform(engine::SkeletonNode* skeleton, std::string_view name, Value value) {
  if (skeleton && skeleton->shader()) skeleton->shader()->setUniform(name, value);
}

}  // namespace

// The order of the tests is the ranking of the looks. A berserker who is also a forced enemy gets
// DarkNormal, and the outline for being hunted comes last although it uses the same shader as
// `danger_`, so a hunted fighter who is awakened keeps the awakened look.
void AniController::SetThisShader() {
  if (danger_) return SetGLProgramState(ShaderIndex::Danger);
  if (awaken_) return SetGLProgramState(ShaderIndex::SkillAwaken);
  if (owner().forcedEnemy) return SetGLProgramState(ShaderIndex::DarkNormal);
  if (berserker_) return SetGLProgramState(ShaderIndex::Berserker);
  SetGLProgramState(aggro_ ? ShaderIndex::Danger : ShaderIndex::Normal);
}

// Compares with the noted index, not with what the skeleton really has. A skeleton that has just
// been replaced therefore needs applyShader(), which sets it without comparing.
void AniController::SetGLProgramState(ShaderIndex shader) {
  if (shader != shader_) applyShader(shader);
}

// The index is noted even while there is no skeleton.
void AniController::applyShader(ShaderIndex shader) {
  shader_ = shader;
  if (skeleton_) skeleton_->setShader(NEffectMgr::getInstancePtr()->GetCharShaderState(shader));
}

// Each hit starts the count again. White overrides every ranked look, but a call of
// SetThisShader() in the meantime ends the flash early.
void AniController::SetDamageShader() {
  flashFrames_ = kFlashFrames;
  SetGLProgramState(ShaderIndex::White);
}

void AniController::ShaderUpdate(float dt) {
  ShaderTimeUpdate();
  AggroShaderUpdate(dt);
}

void AniController::ShaderTimeUpdate() {
  shaderClock_ += kShaderClockStep;
  // Both values are sent on every call, so a change of `dangerSide_` shows even when the shader
  // stays the same.
  if (shader_ == ShaderIndex::Danger) {
    setUniform(skeleton_, "u_ctime", std::abs(std::cos(shaderClock_)));
    setUniform(skeleton_, "u_nteam", static_cast<int>(dangerSide_));
  } else if (shader_ == ShaderIndex::White && --flashFrames_ <= 0) {
    // The look is chosen anew rather than put back, so whatever changed during the flash is taken
    // into account.
    SetThisShader();
  }
}

// Outlines an enemy while a player is after it. In the excluded scenes, and for the players' side,
// `aggro_` just keeps its value.
void AniController::AggroShaderUpdate(float dt) {
  const SceneType scene = SceneControl::m_CurrSceneType;
  if (scene == SceneType::BattlePlay || scene == SceneType::ArenaPlay || owner().isPlayerSide()) return;
  aggroTimer_ += dt;
  if (aggroTimer_ < kAggroCheckInterval) return;
  aggroTimer_ = 0;

  const bool hunted = std::ranges::any_of(CharacterManager::getInstancePtr()->players(), [&](const Character* player) {
    return player->ai().aggroTarget == owner().instanceId() && !player->NotSearch();
  });
  // Going on without a change would call SetThisShader() at each check and cut short the flash of
  // a hit.
  if (hunted == aggro_) return;
  aggro_ = hunted;
  dangerSide_ = DangerSide::Enemy;
  SetThisShader();
}

void AniController::SetAwakenShader(bool on) {
  if (on == awaken_) return;
  awaken_ = on;
  SetThisShader();
  // Must follow the choice of the shader, because SkillAwakenColor() does nothing unless the
  // awakened one is in use. While the danger outline outranks it, the value is not sent.
  if (on) SkillAwakenColor(0);
}

void AniController::SkillAwakenColor(float value) {
  if (shader_ == ShaderIndex::SkillAwaken) setUniform(skeleton_, "u_atime_1", value);
}

// Shows at once, even over a look that ranks higher; the next SetThisShader() goes by the ranking
// again.
void AniController::ActionBerserker() {
  berserker_ = true;
  SetGLProgramState(ShaderIndex::Berserker);
}

// A call with the same `on` is ignored whatever its side, so changing the side means switching it
// off first.
void AniController::SetDangerShader(bool on, DangerSide side) {
  if (on == danger_) return;
  dangerSide_ = side;
  danger_ = on;
  LayerChange(on);
  SetThisShader();
}

void AniController::LayerChange(bool front) {
  const GameMode* mode = owner().gameMode();
  const BaseLayer* layer = mode ? mode->GetLayer() : nullptr;
  if (!layer || owner().isTornDown() || SceneControl::m_CurrSceneType == SceneType::Lobby) return;
  if (engine::Node* tier = layer->tier(front ? LayerTier::Damage : LayerTier::Game)) tier->addChild(&owner());
}

// Clears the flags directly instead of calling SetDangerShader(), so it has to put the layer back
// itself. The awakened and berserker flags stay, and their looks may be what is chosen here.
void AniController::ShaderInit() {
  aggro_ = false;
  danger_ = false;
  dangerSide_ = DangerSide::Hero;
  SetThisShader();
  LayerChange(false);
}

engine::Sprite* AniController::shadow() const {
  return shadow_;
}

void AniController::AttachShadow(ShadowKind kind) {
  if (shadow_) shadow_->removeFromParent();
  const auto shadow = engine::Sprite::create(kShadowPictures.at(toIndex(kind)));
  shadow_ = shadow;
  if (!shadow) return;
  shadow->setName("SHADOW");
  owner().addChild(shadow, kShadowZOrder);
}

// With a height of 100, healing starts 130 above the fighter's position and the other kinds 150.
// Without a mode or its number layer nothing is shown.
void AniController::ShowDamageType(int amount, DamageType kind) {
  const GameMode* mode = owner().gameMode();
  GameUpperNumberU* numbers = mode ? GameUpperNumberU::of(mode->GetLayer()) : nullptr;
  if (!numbers) return;
  const float rise = (kind == DamageType::Heal ? kHealRise : kDamageRise) * owner().GetHeight();
  const int style = toInt(kind) + (owner().isPlayerSide() ? 0 : GameUpperNumber::kEnemyKinds);
  numbers->ShowNumber(style, amount, owner().position() + engine::Vec2{0, rise});
}
