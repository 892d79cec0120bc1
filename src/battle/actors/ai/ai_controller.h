#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/actors/ai/manual_controller.h"

/// The mind of one character. Its rules come from an AI script and from its skills; each frame at most one of them
/// fires and queues its events, which run one by one as orders. Between them the states look after themselves.
///
/// Where a `skill` is asked for, 0 is the first and anything else the second; a `slot` is one of the grade row's.
class AiController : public ManualController {
 public:
  using ManualController::ManualController;

  void Start() override;
  void Clear() override;
  void update(float dt) override;

  // Setting up

  /// Makes the states. A `vip` never attacks or flinches.
  void CreateDefaultAi(bool vip);
  /// Replaces the rules by those of the key, which may be unknown, and the skills that the scene calls for.
  /// `fireFirstSkill` matters in card mode alone.
  void SetPlayAI(std::string_view key, bool fireFirstSkill);
  /// The same at the end of its next step.
  void SetAiChange(std::string_view key) { pendingKey_ = key; }
  /// For figures of the lobby, which show their attacks at each `LobbyAction`.
  void SetSchoolAi();
  /// Walks in to the point. `action` is the number of a stored action to run at once, or empty.
  void SpawnAi(std::string_view action, engine::Vec2 point);
  /// Forgets its rules and flees to the point as a ghost.
  void BattleRunAwayAi(engine::Vec2 point);
  /// Computed battles: it waits as a ghost, and then goes for the middle with both skills.
  void SetBattleModeAI();
  void SetBattleStartAI();
  /// Card mode: it uses its first skill, cheers and leaves.
  void SetRemoveStrikeAi();

  // The player's commands

  /// Puts it under the player's control, or lets go of it.
  void SetManual(bool on);
  [[nodiscard]] bool IsManaul() const { return manual_; }
  void ManualAttack(bool on);
  /// Uses a skill that is ready: at once with `force` or under the player's control, and otherwise on a target.
  void ManualSkill(int skill, bool force);
  void AutoManualSkill(int skill);
  /// Walks to the point, turns and uses the skill there.
  void MoveManualSkill(int skill, engine::Vec2 point, bool faceLeft);
  /// Walks to the target or, without one, to the point, as soon as it is free to.
  void SetMovepos(engine::Vec2 point, InstanceId target = 0);
  /// Shifts the end of such a walk, for ground that scrolls.
  void EndPosAdd(engine::Vec2 delta);
  void LobbyAction();

  [[nodiscard]] bool IsTouchOnMoveReady() const;
  /// Whether the player may aim that skill. If it is queued already, the touch takes it over.
  bool IsTouchOnReady(int slot);
  /// Keeps a skill from firing by itself, and releases both.
  void OnWaitSkillFire(int slot);
  void UndoWaitSkillFire();

  // Rules

  /// Whether events are queued.
  [[nodiscard]] bool IsNextAi() const { return !queue_.events.empty(); }
  /// Makes every HP rule due.
  void HpTypeSet();
  /// The attack of that slot has begun.
  void DefaultAiFire(int slot);

  // Being hit

  void OnDamage();
  /// The first keeps it from flinching; either keeps it on its feet.
  void SetSuperArmor(bool on) { superArmor_ = on; }
  void SetActionSuperArmor(bool on) { actionSuperArmor_ = on; }
  [[nodiscard]] bool IsSuperArmor() const { return superArmor_ || actionSuperArmor_; }
  /// Back to what the character's row says.
  void DefaultSuperArmor();
  /// A training dummy tells what it has taken since it last did.
  void ShowAccDmg();

  // Hitting

  /// Passes an event of the skeleton to the current state.
  void AniEvent(std::span<const std::string> names, std::span<const std::string> values);
  /// Who has been struck by the present blow.
  void PushBlowData(InstanceId id, float damage) { struck_[id] = damage; }
  [[nodiscard]] bool FindBlowData(InstanceId id) const { return struck_.contains(id); }
  void clearBlowData() { struck_.clear(); }

  [[nodiscard]] bool isVip() const { return vip_; }

  float sightRange = 100;
  /// Where it aims or throws, and turns to when its next state starts; (0, 0) for nowhere.
  engine::Vec2 attackTarget;

  /// The sight of a fighter that has been roused: the whole field.
  static constexpr float kFullSight = 2000;

 private:
  struct MoveOrder {
    engine::Vec2 point;
    InstanceId target = 0;
  };

  void AutoUpdate(float dt);
  void ManualUpdate(float dt);
  void LiveUpdate(float dt);
  void NextAiUpdate();
  void carryOutMoveOrder();
  void NpcScreenOutAI();
  void AniDamageCheck();

  bool AiCoolDownUpdate(float dt);
  bool AiFireCheck(float dt);
  [[nodiscard]] bool isReady(const GamePlayAi& record) const;
  void RunPcCoolLate();
  [[nodiscard]] bool mayRunEvent() const;
  void AiRun();
  /// Whether a target is within reach; if none is, it sets off to one.
  bool findAttackTarget();
  void AiRunCmd();
  void FireAiClear() { queue_ = {}; }
  void PlayAiClear();

  /// Whether the queued events come from what the player has just done, and so must not be dropped.
  [[nodiscard]] bool isQueueLocked() const;
  void dropQueuedEvents(int slotToRearm);
  void fireByHand(int slot);

  void installSkills(bool fireFirstSkill);
  GamePlayAiPtr MakePlayerAi(int slot, bool fireNow);
  [[nodiscard]] static GamePlayAiPtr MakeSchoolAi();
  void applyControlMode();
  void Set_Mode_AllSkill(bool on);

  std::vector<GamePlayAiPtr> rules_;  ///< Those that can still fire, by priority.
  GamePlayAiPtr spawnRule_;
  GamePlayAiPtr runAwayRule_;
  GameFireAi queue_;
  std::string pendingKey_;
  std::optional<MoveOrder> moveOrder_;
  std::map<InstanceId, float> struck_;
  float lastReturnTime_ = 0;  ///< On the animation clock.
  bool vip_ = false;
  bool manual_ = false;
  bool autoSkills_ = true;  ///< Skills look for a target first.
  bool moveSkill_ = false;  ///< The next one does not, since the player has aimed it.
  bool damagePending_ = false;
  bool superArmor_ = false;
  bool actionSuperArmor_ = false;
};
