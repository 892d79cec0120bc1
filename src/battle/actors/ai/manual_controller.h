#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "battle/actors/ai/ai_state.h"
#include "battle/actors/ai/game_play_ai.h"
#include "battle/actors/fighter/char_node.h"
#include "battle/actors/fighter/fighter_types.h"
#include "engine/scene/geometry.h"

class AiBase;

/// The lower half of `AiController`: the character's states, the orders that switch them, and its skills' cool-downs.
///
/// An order only makes its state pending, and of two orders the later wins; `AiStart` switches. Orders do nothing on
/// the dead, or before the states have been made. Points are positions on the field, times are seconds, and action ids
/// name stored game actions.
class ManualController : public CharNode {
 public:
  explicit ManualController(Character& owner);
  ~ManualController() override;

  [[nodiscard]] AiState currentState() const { return current_; }
  [[nodiscard]] AiState pendingState() const { return pending_; }
  /// Null before the states have been made.
  [[nodiscard]] AiBase* stateObject(AiState state) const;
  /// Whether the current state is the attack of one of the two skills.
  [[nodiscard]] bool isUsingSkill() const;
  /// Switches to the pending state, or without one to idle.
  void AiStart();

  // The end of an animation: the state decides what follows, by itself or by the player's stick and button.
  void CmdNext();
  void CmdManual();

  // Orders

  /// A `soft` one gives way to a skill, a hit reaction and a knock-down.
  void CmdIdle(bool soft);
  void CmdMove(engine::Vec2 point);
  /// 1 is the normal pace. A `free` move may leave the movement box. On arrival it stands for `wait`.
  void CmdMovepos(engine::Vec2 point, float speed, bool free, float wait);
  /// Gives way to a skill.
  void CmdMoveposDmg(engine::Vec2 point, float speed);
  void CmdMoveManual(engine::Vec2 point);
  void CmdMoveTarget(InstanceId target);
  /// Circles its target by `degrees`, to end up `distance` away from it.
  void RunAround(float distance, float degrees, bool turnLeft, bool damageMove);

  /// Plays an animation key for a time, which is for ever when negative. `stand` follows it with `CmdStand`.
  void CmdCompulsion(std::string_view animation, float time, bool loop, bool ghost, bool stand);
  void CmdStand();
  /// Starts at once, unless it is in the air or down.
  void CmdStun();

  /// Nothing for an empty slot.
  void CmdAttack(int slot);
  void CmdAttack(int slot, int attackId);
  /// A hit action of 0 means plain damage, here and in `CmdJump`.
  void CmdCharge(float distance, float speed, bool homing, int startActionId, int hitActionId);
  void CmdJump(float range, float duration, float height, bool towardTarget, bool attack, int selfActionId,
               int hitActionId);
  /// The point is an offset unless it is `absolute`.
  void CmdJumpPos(engine::Vec2 point, float duration, float height, bool absolute);
  void CmdFall(float duration, float height);

  /// Flinches, then stands for `wait`.
  void CmdDamage(float wait);
  /// These two start at once.
  void CmdNuckDown(float endTime, float ghostTime);
  void CmdDead();

  // The player's stick and attack button

  /// Zero lets go of the stick.
  void ManualMove(engine::Vec2 direction);
  [[nodiscard]] engine::Vec2 manualDirection() const { return manualDirection_; }
  [[nodiscard]] bool isSteered() const { return manualDirection_ != engine::Vec2{}; }
  /// A step ahead, in the direction of the stick.
  [[nodiscard]] engine::Vec2 steeringPoint() const;
  [[nodiscard]] bool IsManualAttack() const { return manualAttack_ && manualAttackPause_ <= 0; }
  void pauseManualAttack(float seconds) { manualAttackPause_ = seconds; }

  // The skill buttons: how far the cool-down has come, 0 to 100, and its whole seconds left. All 0 for the dead.

  [[nodiscard]] float GetFirstCoolPer() const;
  [[nodiscard]] int GetFirstCoolTime() const;
  [[nodiscard]] float GetSecondCoolPer() const;
  [[nodiscard]] int GetSecondCoolTime() const;
  /// Makes the skill of that slot ready.
  void InitSkillCoolTime(int slot);
  /// Holds back a skill that is overdue, since a team-mate has just used one.
  void PcCoolTimeLate();

  /// Takes it out of the player's hands for a time.
  void hold(float seconds) { holdTime_ = seconds; }
  /// Makes the character its target for a time.
  void taunt(InstanceId by, float seconds);

  bool active = true;          ///< While it is off, the AI decides nothing and its state stands still.
  bool attacking = false;      ///< While it is on, queued events wait.
  InstanceId aggroTarget = 0;  ///< Goes before all other targets.

 protected:
  /// The record of slot 3 or 4; null for any other, or when it has not been made.
  [[nodiscard]] GamePlayAi* skillRecord(int slot) const;
  /// Steps the skills' cool-downs. They are `frozen` when the rule list has moved their time on already.
  void DefaultAiUpdate(float dt, bool frozen);
  void AggroUpdate(float dt);
  /// Makes idle pending without preparing it anew.
  void cutToIdle();

  std::array<std::unique_ptr<AiBase>, kAiStateCount> states_;
  std::array<GamePlayAiPtr, 2> skills_;
  bool manualAttack_ = false;
  float manualAttackPause_ = 0;
  float holdTime_ = 0;  ///< While it lasts, a character under the player's control still acts by itself.

 private:
  /// Makes the state pending and gives it, ready for its arguments; null when the order is refused.
  template <class State = AiBase>
  State* order(AiState state);
  [[nodiscard]] bool isOrWillBe(AiState state) const { return current_ == state || pending_ == state; }
  [[nodiscard]] const GamePlayAi& shownSkill(int slot) const;

  AiState current_ = AiState::Move;
  AiState pending_ = AiState::None;
  engine::Vec2 manualDirection_;
  bool taunted_ = false;
  float tauntTime_ = 0;
};
