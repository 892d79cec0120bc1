/*
 * Gives a hero its shadow and gauge for the present scene, and turns touches, finished animations
 * and attacks into commands for the stage, the AI and the screen. An attack goes through
 * playAttack() first; only if that succeeds does a basic one advance the combo, while a skill may
 * bring the cut-in and start the combo over. A finished animation hands control back to the AI, by
 * hand or automatically. The selection marker is a child of the fighter and is held here only
 * weakly.
 */
#include "battle/actors/animation/hero_ani_controller.h"

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/flow/stage/game_default_mode.h"
#include "battle/screens/widgets/hp_gauge.h"
#include "common/game_static.h"
#include "common/scene_control.h"
#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "fx/re_skeleton_animation.h"

namespace act = engine::act;

namespace {

constexpr float kGaugeRise = 40;
constexpr float kCutInLineSpeed = 0.2F;
constexpr float kCutInZoomTime = 1;

constexpr float kMarkerScale = 0.8F;
constexpr float kMarkerPulseTime = 0.5F;
constexpr uint8_t kMarkerDimOpacity = 100;
constexpr int kMarkerZOrder = -10000000;

bool isInStage() {
  return SceneControl::m_CurrSceneType == SceneType::NormalPlay;
}

}  // namespace

void HeroAniController::Start() {
  if (!owner().gameMode()) return;
  const SceneType scene = SceneControl::m_CurrSceneType;
  if (scene == SceneType::NormalPlay || scene == SceneType::ArenaPlay) AttachShadow(ShadowKind::Ally);
  if (scene == SceneType::Lobby) AttachShadow(ShadowKind::Plain);
  AttachHpBar();
  SetThisHp(true);
}

// May be called again at any time, as sAtkDamage::AttackDamage() does: a gauge that exists is
// kept.
void HeroAniController::AttachHpBar() {
  if (hpGauge() || !hpBarAllowed) return;
  engine::Ref<GamePlayerHPGaugeUI> gauge;
  if (owner().forcedEnemy) {
    gauge = GameEnemyHPGaugeUI::create();
  } else {
    gauge = GamePlayerHPGaugeUI::create();
    if (gauge) gauge->setCharLevel(owner().level());
  }
  // The scale divides the whole sum: a gauge height of 160 at scale 2 gives (40 + 160) / 2 = 100.
  attachGauge(gauge, (kGaugeRise + owner().GetGaugeHeight()) / owner().row().scale);
}

void HeroAniController::IngameTouchInit() {
  if (!isInStage()) return;
  engine::Widget* body = owner().TouchInit(true, [this](engine::Widget*, engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Began) onTouchMove();
  });
  // Lets the touch also reach what lies beneath the fighter.
  body->setSwallowTouches(false);
}

void HeroAniController::onTouchMove() {
  auto* stage = dynamic_cast<GameDefaultMode*>(owner().gameMode());
  if (stage && owner().IsTouchOnMoveReady()) stage->touchControl().ClickPlayerMove(owner().instanceId());
}

void HeroAniController::CompleteSpineAnimation() {
  AiController& ai = owner().ai();
  if (ai.isSteered() || ai.IsManaul()) {
    ai.CmdManual();
  } else {
    ai.CmdNext();
  }
}

void HeroAniController::EventSpineAnimation(const engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
  // Compares the part before the first comma, or the whole name if there is none. It is read
  // before the base class handles the event, so the result does not depend on what happens there.
  const bool raisesDust = std::string_view{event.name}.substr(0, event.name.find(',')) == kDustEffect;
  AniController::EventSpineAnimation(entry, event);
  if (raisesDust) RunEffect(kDustEffect, true);
}

void HeroAniController::SetStateAttack(int slot, int skillId) {
  if (!playAttack(slot, skillId)) return;
  if (slot < kFirstSkillSlot) {
    ++attackCount_;
  } else {
    OnSkillAddAction(slot, skillId);
  }
}

void HeroAniController::OnSkillAddAction(int slot, int skillId) {
  // An automatic fight, or a skill that is not the fighter's own, gets no cut-in and also keeps
  // its combo count.
  if (GameStatic::m_nControlState != GameMode::kManualControl || !isOwnSkill(slot, skillId)) return;
  if (ReSkeletonAnimation* lines = runFocusLines()) lines->setTimeScale(kCutInLineSpeed);
  if (isInStage()) owner().ActionZoom(kCutInZoomTime, true);
  if (GameMode* mode = owner().gameMode()) mode->ActionCutIn(owner().characterId());
  resetCombo();
}

void HeroAniController::TouchSelected() {
  // One marker at a time. The weak pointer empties once the removed sprite is gone, and then a new
  // one can be made.
  if (marker_) return;
  const auto marker = engine::Sprite::create("effect_3.png");
  if (!marker) return;
  marker_ = marker;
  marker->setScale(kMarkerScale);
  marker->setPosition(owner().position());
  marker->runAction(
      act::forever(act::sequence({act::fadeIn(kMarkerPulseTime), act::fadeTo(kMarkerPulseTime, kMarkerDimOpacity)})));
  owner().addChild(marker, kMarkerZOrder);
}

void HeroAniController::RemoveSelected() {
  if (marker_) marker_->removeFromParent();
}
