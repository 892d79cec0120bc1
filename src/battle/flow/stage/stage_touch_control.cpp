/*
 * Runs a drag as a state machine over `dragKind_`. A click sets the pick, `onTouchBegan` changes
 * the time scale and attaches the skill's area, moves update the point and target, and
 * `onTouchEnded` fires or drops the order. The pick has to come before `onTouchBegan`, which
 * otherwise returns without that setup. Every drag that got this far ends in `onDragEnd`, which
 * undoes the setup and clears the pick.
 */
#include "battle/flow/stage/stage_touch_control.h"

#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/field_layers.h"
#include "battle/flow/stage/game_default_mode.h"
#include "common/game_static.h"
#include "data/records/skills.h"
#include "events/layer_event_mgr.h"
#include "player/game_db/data_default.h"

using engine::Touch;
using engine::Vec2;

namespace {

constexpr float kDoubleTapTime = 0.5f;
/// In screen units. A shorter drag moves nobody.
constexpr float kLeastMoveDrag = 50;

CharacterManager& characters() {
  return *CharacterManager::getInstancePtr();
}

void raise(BlackLayerStep step) {
  LayerEventMgr::RunLayerEvent(Delivery::Force, EventId::SkillBlackLayerStep, step);
}

/// Nothing for the kinds that have no marks.
std::optional<OrderMarks::Color> markColor(DragKind kind) {
  if (kind == DragKind::Move) return OrderMarks::Color::Green;
  if (kind == DragKind::Attack || kind == DragKind::SkillAimed) return OrderMarks::Color::Red;
  return std::nullopt;
}

}  // namespace

void sTouchOnReady::SetCharTerget(InstanceId enemy) {
  // The old mark has to go first, while `target` still names the enemy that wears it.
  InitTerget();
  target = enemy;
  if (Character* marked = characters().GetCharacter(target)) marked->ani().SetDangerShader(true, DangerSide::Enemy);
}

void sTouchOnReady::InitTerget() {
  if (Character* marked = characters().GetCharacter(target)) marked->ani().SetDangerShader(false, DangerSide::Enemy);
  target = 0;
}

// Picking

void StageTouchControl::ClickPlayerMove(InstanceId fighter) {
  // A pick in progress wins, so a touch on a fighter cannot replace it.
  if (selection_.fighter != 0) return;
  selection_.fighter = fighter;
  selection_.moveOrder = true;
  dragKind_ = DragKind::Move;
  raise(BlackLayerStep::FighterPicked);
  raise(BlackLayerStep::Dragging);
}

void StageTouchControl::ClickBtnPlayerSkill(InstanceId fighter, int slot) {
  selection_.fighter = fighter;
  selection_.skillSlot = slot;
  dragKind_ = DragKind::SkillPicked;
  if (const DataSkill* skill = pickedSkill()) {
    LayerEventMgr::RunLayerEvent(Delivery::Force, EventId::SkillBlackLayerStep, BlackLayerStep::SkillPicked,
                                 static_cast<uint32_t>(skill->id));
  }
}

void StageTouchControl::ClickBtnPlayerNoneSkill(InstanceId fighter) {
  selection_.fighter = fighter;
  selection_.skillSlot = 0;
  dragKind_ = DragKind::NoSkill;
}

void StageTouchControl::onSkillOnOff(bool on) {
  // Counts only on a change and with an area attached, so it has no effect before `onTouchBegan`
  // has attached one.
  if (on == selection_.aimingShown || !skillArea_.isAttached()) return;
  if (on) {
    selection_.aimingShown = true;
  } else if (dragKind_ == DragKind::SkillAimed) {
    // This also resets `aimingShown`, through `clearSelection`.
    onDragEnd(false);
  }
}

void StageTouchControl::cancel() {
  if (selection_.fighter != 0) onDragEnd(false);
}

void StageTouchControl::clearSelection() {
  // Must come before the reset below, which loses the id needed to take the shader off the marked
  // enemy.
  selection_.InitTerget();
  selection_ = {};
  dragKind_ = DragKind::None;
}

Character* StageTouchControl::pickedFighter() const {
  // The fighter is looked up by id at each use and may be gone by then, so callers check for null.
  return characters().GetCharacter(selection_.fighter);
}

const DataSkill* StageTouchControl::pickedSkill() const {
  const Character* fighter = pickedFighter();
  return fighter ? fighter->skill(selection_.skillSlot) : nullptr;
}

// The frame

void StageTouchControl::update(float dt) {
  playTime_ += dt;
  const Character* fighter = pickedFighter();
  // A fighter that turns `NotSearch` in mid-drag ends the order unfired, which also restores the
  // normal time scale.
  if (fighter && fighter->NotSearch()) onDragEnd(false);
}

void StageTouchControl::updateMarks() {
  const Character* fighter = pickedFighter();
  const auto color = markColor(dragKind_);
  if (!fighter || !color) return marks_.hide();
  // While the target can be found, the goal follows it, even if the finger rests.
  if (const Character* target = characters().GetCharacter(selection_.target)) dragPoint_ = target->position();
  marks_.show(*color, fighter->position(), dragPoint_);
}

// Touches

Vec2 StageTouchControl::groundUnder(const Touch& touch) const {
  return GameStatic::MoveRePoint(mode_.stageLayer().ZoomLayerNodeSpace(touch.location));
}

void StageTouchControl::onTouchBegan(const Touch& touch) {
  if (dragKind_ == DragKind::None || dragKind_ == DragKind::NoSkill) return;
  const Character* fighter = pickedFighter();
  if (!fighter) return clearSelection();

  StageFieldLayer& layer = mode_.stageLayer();
  if (dragKind_ == DragKind::SkillPicked) {
    mode_.SetMatrixTime(gameConstants().skillMatrixTime);
    dragPoint_ = layer.ZoomLayerNodeSpace(touch.location);
    if (const DataSkill* skill = pickedSkill()) skillArea_.attach(layer.tier(LayerTier::Damage), *fighter, *skill);
  } else {
    mode_.SetMatrixTime(gameConstants().moveMatrixTime);
    // Starting at the fighter gives the line no length until the finger moves.
    dragPoint_ = fighter->position();
  }
  layer.SetOutLinePlayer(selection_.fighter);
  aggroTarget_ = 0;
}

void StageTouchControl::onTouchMoved(const Touch& touch) {
  // With an area attached, moves wait for `onSkillOnOff(true)`. Until then the kind stays
  // `SkillPicked`, and a release gives the skill without a point.
  if (skillArea_.isAttached() && !selection_.aimingShown) return;
  switch (dragKind_) {
    case DragKind::None:
    case DragKind::NoSkill: return;
    case DragKind::Move:
    case DragKind::Attack:
      if (!selection_.moveOrder) return;
      dragPoint_ = groundUnder(touch);
      return onFindTarget();
    // The first move that counts only switches to aiming; the area follows from the next one.
    case DragKind::SkillPicked: dragKind_ = DragKind::SkillAimed; return raise(BlackLayerStep::Dragging);
    case DragKind::SkillAimed:
      dragPoint_ = groundUnder(touch);
      skillArea_.moveTo(dragPoint_);
      return TargetDangerEffect(true);
  }
}

void StageTouchControl::onFindTarget() {
  const Character* enemy = CharacterManager::FindDis(dragPoint_, gameConstants().findLength, characters().enemies());
  if (enemy) {
    // Snaps the goal to the enemy. The next move sets the point from the finger again before
    // searching, so the snap does not hold, and the order turns back into a move once no enemy is
    // in reach.
    dragPoint_ = enemy->position();
    selection_.SetCharTerget(enemy->instanceId());
    dragKind_ = DragKind::Attack;
  } else {
    selection_.InitTerget();
    dragKind_ = DragKind::Move;
  }
}

void StageTouchControl::onTouchEnded(const Touch& touch) {
  if (dragKind_ == DragKind::None) {
    onGroundTap(touch);
  } else if (dragKind_ == DragKind::NoSkill) {
    clearSelection();
  } else {
    // Only a plain move can be a slip, measured straight from start to end: 49 units drop it, 50
    // give it. An attack or a skill goes out however short the drag.
    const bool isSlip = dragKind_ == DragKind::Move && (touch.location - touch.start).length() < kLeastMoveDrag;
    onDragEnd(!isSlip);
  }
  mode_.stageLayer().TutoFieldTouchEnded();
}

void StageTouchControl::onGroundTap(const Touch& touch) {
  const bool isSecondTap = lastTap_ != 0 && playTime_ < lastTap_ + kDoubleTapTime;
  // A second tap uses the pair up. Taps at 10.0 and 10.4 make a pair, as 10.4 is below 10.5, and a
  // third at 10.6 is then a first tap again.
  lastTap_ = isSecondTap ? 0 : playTime_;
  if (isSecondTap && GameStatic::m_nControlState == GameMode::kManualControl) {
    characters().MoveGethering(groundUnder(touch));
  }
}

// The order

void StageTouchControl::onDragEnd(bool fire) {
  // The steps from here to `clearSelection` read the pick, the point or the facing, so the
  // clearing has to stay behind them.
  if (fire) giveOrder();
  skillArea_.detach();
  TargetDangerEffect(false);
  const Character* fighter = pickedFighter();
  if (const auto color = markColor(dragKind_); color && fighter) {
    // Plays whether or not the order was given. The standing marks are left alone here; the next
    // `updateMarks` finds no colour and hides them.
    OrderMarks::flash(*color, fighter->position(), dragPoint_);
  }
  clearSelection();

  mode_.stageLayer().SetOutLinePlayer(0);
  mode_.stageLayer().OutLineClear(false);
  mode_.SetMatrixTime(1);
  raise(BlackLayerStep::Released);
}

void StageTouchControl::giveOrder() const {
  using simple::mem_ostream;
  const InstanceId fighter = selection_.fighter;
  // Commands count skills from 0: the second slot is 1, and any other slot is 0.
  const int skill = selection_.skillSlot == kSecondSkillSlot ? 1 : 0;
  if (dragKind_ == DragKind::SkillAimed) {
    characters().RunGameEvent(PlayerCommand::MoveSkill,
                              mem_ostream::of(fighter, skill, dragPoint_, skillArea_.facesLeft()));
  } else if (dragKind_ == DragKind::SkillPicked) {
    characters().RunGameEvent(PlayerCommand::Skill, mem_ostream::of(fighter, skill));
  } else if (selection_.target != 0) {
    characters().RunGameEvent(PlayerCommand::Target, mem_ostream::of(fighter, selection_.target));
  } else {
    characters().RunGameEvent(PlayerCommand::Move, mem_ostream::of(fighter, dragPoint_));
  }
}

void StageTouchControl::TargetDangerEffect(bool on) const {
  // Slot 0 means that no skill is picked, so move and attack orders leave the shaders alone here.
  const DataSkill* skill = selection_.skillSlot != 0 ? pickedSkill() : nullptr;
  if (!skill) return;
  const CharacterList& team = skill->aimOnEnemy ? characters().enemies() : characters().players();
  const DangerSide side = skill->aimOnEnemy ? DangerSide::Enemy : DangerSide::Hero;
  // The whole team is cleared before those in the area are marked, so a fighter that the area has
  // left loses its mark.
  for (Character* fighter : team) {
    if (!fighter->NotSearch()) fighter->ani().SetDangerShader(false, side);
  }
  if (!on) return;

  CharacterList inArea;
  CharacterManager::FindDisYPos(skillArea_.centre(dragPoint_), skill->areaWidth / 2, skill->areaHeight / 2, team,
                                inArea);
  for (Character* fighter : inArea) fighter->ani().SetDangerShader(true, side);
}
