/*
 * Carries out the scripted commands for buffs, shields, visual effects, particles and sounds.
 * SetData reads a command's arguments into fields, and Run only reads those fields, so one event
 * can run repeatedly. The events on fighters start from the owner and act on it or on the targets
 * it has found, while those on the screen go through the sound and effect managers. The kinds that
 * override listEffects report their buff, shield or effect from the same fields, so SetData must
 * come before that call too.
 */
#include "battle/flow/events/effect_events.h"

#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/skill_effects.h"
#include "battle/flow/events/event_args.h"
#include "battle/flow/events/event_targets.h"
#include "battle/flow/field_mode.h"
#include "battle/flow/game_mode.h"
#include "common/game_share.h"
#include "engine/render/particle_system.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "fx/sound_mgr.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

/// The share of the owner's height at which its particles start.
constexpr float kParticleHeightShare = 0.6f;

float backgroundScale() {
  return CGameShare::getInstancePtr()->GetLayerBackScale();
}

}  // namespace

// On fighters

void EventAniDamage::Run(GameMode* /*mode*/) {
  // The owner is held weakly, so the event does nothing once the fighter is gone.
  if (Character* fighter = owner()) fighter->ActionOnAniDamage();
}

void EventBuff::SetData(EventArgs& args) {
  args.read(buffId);
}

void EventBuff::Run(GameMode* /*mode*/) {
  // This uses the search up: the owner's found targets are cleared before the first buff lands,
  // and a later event without a new search acts on the owner. The damage and attack data do not
  // come from the script; whoever runs the event sets them.
  for (Character* target : takeTargetsOf(owner())) target->ActionBuff(buffId, static_cast<float>(damage), attackData);
}

void EventBuff::listEffects(SkillEffects& effects) const {
  effects.addBuff(static_cast<int32_t>(buffId));
}

void EventShield::SetData(EventArgs& args) {
  args.read(shieldId);
}

void EventShield::Run(GameMode* /*mode*/) {
  // Uses the search up, as a buff does.
  for (Character* target : takeTargetsOf(owner())) target->ActionShield(shieldId);
}

void EventShield::listEffects(SkillEffects& effects) const {
  effects.addShield(static_cast<int32_t>(shieldId));
}

void EventCharEffect::SetData(EventArgs& args) {
  args.read(effect, onLayer);
  args.readOptional(scale.x, scale.y);
}

void EventCharEffect::Run(GameMode* /*mode*/) {
  // Unlike a buff or shield, this keeps the found targets, so a script can show an effect on them
  // first and then buff the same fighters.
  for (Character* target : targetsOf(owner())) target->ActionCharEffect(effect, onLayer, scale.x, scale.y);
}

void EventCharEffect::listEffects(SkillEffects& effects) const {
  effects.addEffect(effect);
}

void EventRunParticle::SetData(EventArgs& args) {
  args.read(file, duration);
}

void EventRunParticle::Run(GameMode* /*mode*/) {
  Character* fighter = owner();
  // Without an owner there is nobody to carry the particles, so the file is not even opened.
  const auto particles = fighter ? ParticleSystem::create(file) : nullptr;
  if (!particles) return;
  particles->setDuration(duration);
  particles->setRemovesItself(true);
  // For a fighter 200 high, the particles start at a height of 120.
  particles->setPosition({0, fighter->GetHeight() * kParticleHeightShare});
  fighter->addChild(particles);
}

// On the screen

void EventSound::SetData(EventArgs& args) {
  args.read(sound);
}

void EventSound::Run(GameMode* /*mode*/) {
  NSoundMgr::getInstancePtr()->effectSound(sound);
}

void EventLayerEffect::SetData(EventArgs& args) {
  args.read(effect);
  point = args.wholePoint();
  // A script that wants to change only y writes 0 for x, since a null there would stop the reading
  // before y.
  args.readOptional(scale.x, scale.y);
}

void EventLayerEffect::Run(GameMode* /*mode*/) {
  Node* node = NEffectMgr::getInstancePtr()->RunEffect(effect, point);
  if (!node) return;
  // Only the exact point (0, 0) counts as the whole screen. This scale replaces the effect's own,
  // so it must come before the script's factors, which multiply it: a background scale of 1.5 and
  // a factor of 2 give 3.
  if (point == Vec2{}) node->setScale(backgroundScale());
  if (scale.x != 0) node->setScaleX(node->scaleX() * scale.x);
  if (scale.y != 0) node->setScaleY(node->scaleY() * scale.y);
}

void EventLayerEffect::listEffects(SkillEffects& effects) const {
  effects.addEffect(effect);
}

void EventLayerUIEffect::SetData(EventArgs& args) {
  args.read(effect);
  position = args.wholePoint();
  // Reading stops at the first null or absent argument, so a tier is only reached when both scales
  // are written, as 0 if they are to have no effect.
  args.readOptional(scale.x, scale.y, tier, followsBackground);
}

void EventLayerUIEffect::Run(GameMode* mode) {
  // The tier can come straight from the script, so its range is checked before it picks a part of
  // the layer.
  if (!mode || !mode->GetLayer() || tier < LayerTier::Back || tier > LayerTier::Lock) return;
  // The fields are copied into the closure because it may run after this event is gone or has been
  // given other data.
  const auto show = [mode, effect = effect, position = position, scale = scale, tier = tier,
                     followsBackground = followsBackground] {
    // Looked up again, since the layer may have changed between the command and the moment the
    // effect shows.
    const BaseLayer* layer = mode->GetLayer();
    if (!layer) return;
    // Only the height follows the background: with a scale of 1.5, (100, 200) becomes (100, 300).
    const Vec2 place{position.x, position.y * (followsBackground ? backgroundScale() : 1)};
    Node* node = NEffectMgr::getInstancePtr()->CreateUIEffectAuto(effect, layer->tier(tier), place);
    if (!node) return;
    if (scale.x != 0) node->setScaleX(scale.x);
    if (scale.y != 0) node->setScaleY(scale.y);
  };
  // What a stage calls out over the screen waits for the banner that plays, such as "FIGHT!", to end.
  auto* field = dynamic_cast<FieldMode*>(mode);
  // Only the Ui tier of a field is held back; other tiers and other modes show the effect at once.
  if (field && tier == LayerTier::Ui) return field->afterBanner(show);
  show();
}
