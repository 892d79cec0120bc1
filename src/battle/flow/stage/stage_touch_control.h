#pragma once

#include "battle/actors/fighter/fighter_types.h"
#include "battle/flow/stage/order_marks.h"
#include "battle/flow/stage/skill_area.h"
#include "engine/input/touch.h"

class GameDefaultMode;
struct DataSkill;

enum class DragKind {
  None = -2,
  SkillPicked = -1,  ///< Not dragged yet.
  Move = 0,
  Attack = 1,  ///< A move that points at an enemy.
  SkillAimed = 2,
  NoSkill = 3,  ///< A skill button that cannot be used.
};

/// The steps of the HUD's dark layer, which `EventId::SkillBlackLayerStep` carries.
enum class BlackLayerStep : int32_t {
  SkillPicked = 0,  ///< Followed by the skill's id.
  Dragging = 1,
  Released = 2,
  FighterPicked = 4,
};

/// What the player has picked.
struct sTouchOnReady {
  /// Marks an enemy as the target, in place of the one before, or none.
  void SetCharTerget(InstanceId enemy);
  void InitTerget();

  bool aimingShown = false;
  InstanceId fighter = 0;
  int skillSlot = 0;
  bool moveOrder = false;
  InstanceId target = 0;
};

/// Turns touches into orders. A button, or a touch on a fighter, picks; the same touch then drags over the field in
/// slow motion, and its release gives the order. A double tap on the ground gathers everyone.
class StageTouchControl {
 public:
  explicit StageTouchControl(GameDefaultMode& mode) : mode_{mode} {}

  /// Nothing while something is picked.
  void ClickPlayerMove(InstanceId fighter);
  void ClickBtnPlayerSkill(InstanceId fighter, int slot);
  void ClickBtnPlayerNoneSkill(InstanceId fighter);
  /// The finger has left the skill's button, and aims; or it has come back, and gives the skill up.
  void onSkillOnOff(bool on);
  /// Ends the order without giving it, if there is one.
  void cancel();

  [[nodiscard]] const sTouchOnReady& selection() const { return selection_; }
  [[nodiscard]] DragKind dragKind() const { return dragKind_; }

  /// The enemy that was touched last; 0 again once a fighter is picked.
  void AllAggroTarget(InstanceId enemy) { aggroTarget_ = enemy; }
  [[nodiscard]] InstanceId aggroTarget() const { return aggroTarget_; }

  // For the mode

  void update(float dt);
  /// Keeps the marks of a drag on the fighter and on its goal.
  void updateMarks();
  void onTouchBegan(const engine::Touch& touch);
  void onTouchMoved(const engine::Touch& touch);
  void onTouchEnded(const engine::Touch& touch);

 private:
  [[nodiscard]] Character* pickedFighter() const;
  [[nodiscard]] const DataSkill* pickedSkill() const;
  /// The nearest place to the finger where a fighter may stand.
  [[nodiscard]] engine::Vec2 groundUnder(const engine::Touch& touch) const;
  void onFindTarget();
  void onGroundTap(const engine::Touch& touch);
  void onDragEnd(bool fire);
  void giveOrder() const;
  void TargetDangerEffect(bool on) const;
  void clearSelection();

  GameDefaultMode& mode_;
  sTouchOnReady selection_;
  DragKind dragKind_ = DragKind::None;
  engine::Vec2 dragPoint_;
  InstanceId aggroTarget_ = 0;
  SkillArea skillArea_;
  OrderMarks marks_;
  float playTime_ = 0;
  float lastTap_ = 0;  ///< 0 for none.
};
