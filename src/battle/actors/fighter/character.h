#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/actors/fighter/atk_damage.h"
#include "battle/actors/fighter/char_data.h"
#include "battle/actors/fighter/char_node.h"
#include "engine/scene/node.h"
#include "engine/widgets/widget.h"
#include "ui/framework/layer/layer_hooks.h"

namespace engine {
class DrawNode;
struct SkeletonEvent;
struct TrackEntry;
}  // namespace engine

class AiController;
class AniController;
class BuffController;
class GameEvent;
class GameMode;
class LaunchEvent;
class LobbyController;
class ShieldController;
enum class ShieldKind;
struct DataSkill;
struct DataSkillObj;

using GameEventList = std::vector<std::unique_ptr<GameEvent>>;

/// A fighter in a battle, a figure in the lobby, or one that a screen shows. `CharacterManager` makes and steps them.
///
/// Its parent owns it. Once it is torn down, for whatever reason, the manager forgets it and `Weak`s read null, but it
/// stays whole, components included, until the frame ends. It cannot be used again: to move it, just add it elsewhere.
class Character : public engine::Node, public CharData, public LayerFighter {
 public:
  /// Null for a row that is neither a hero's nor an NPC's. Figures of screens have no mode.
  [[nodiscard]] static engine::Ref<Character> createWithData(GameMode* mode, const DataCharacter& row);

  Character(GameMode* mode, const DataCharacter& row);
  ~Character() override;

  /// Builds the skills and the skeleton, and starts the components. It needs its numbers first.
  void Start();
  /// Takes it out of the scene and the manager, at once and for good.
  void Clear();

  // Components

  [[nodiscard]] AiController& ai() const { return *ai_; }
  [[nodiscard]] AniController& ani() const { return *ani_; }
  [[nodiscard]] BuffController& buffs() const { return *buffs_; }
  [[nodiscard]] ShieldController& shields() const { return *shields_; }
  /// Null for all but the figures of the lobby.
  [[nodiscard]] LobbyController* lobby() const { return lobby_; }
  void CreateLobbyController();
  /// Null when it has none, or the mode is gone.
  [[nodiscard]] GameMode* gameMode() const;

  // The frame

  /// Applies the waiting hits, steps the components unless it is frozen, and runs the queued events.
  void update(float dt) override;
  /// The first of those steps alone, and the second.
  bool CharDataUpdate();
  void ControllerUpdate(float dt);

  void visit(engine::DrawList& list, const engine::Transform& parentToWorld) override;
  /// Sets that of its children.
  void setOpacity(uint8_t opacity) override;
  /// Shows its reach.
  void DebugRect();

  // Look and control

  /// Builds the skeleton and names its animations.
  void SetAnimationGrade();
  void SetAniState(AniState state);
  void EventSpineAnimation(const engine::TrackEntry& entry, const engine::SkeletonEvent& event);
  /// Turns to face the point.
  void MoveArrow(engine::Vec2 point);
  /// Enemies only.
  void ShowNpcDialog(std::string_view text, float seconds, float chance);
  [[nodiscard]] bool isAwakened() const override;

  /// How far the touch widget reaches: the body of the table's size, or also whatever the skeleton draws now (a big
  /// figure, its prop), which is what a player aims at on a map of standing figures.
  enum class TouchReach { Body, Drawn };
  /// Adds the widget that takes touches on the body, or removes it. One that is there already keeps its callback.
  engine::Widget* TouchInit(bool on, engine::Widget::TouchCallback callback = {}, TouchReach reach = TouchReach::Body);
  [[nodiscard]] engine::Widget* touchWidget() const override { return touchWidget_; }

  void SetManual(bool manual);
  [[nodiscard]] bool IsTouchOnMoveReady() const;
  /// May drop the queued attack of that slot, since the touch takes it over.
  bool IsTouchOnReady(int slot);
  void OnWaitSkillFire(int slot);
  void UndoWaitSkillFire();

  // Damage, healing and death. Hits wait in `hits` until the next step.

  [[nodiscard]] bool isDead() const override { return dead_; }
  void AddDamage(HitKind kind, float amount, const sAtkProData& attack);
  /// Shields treat it as any other hit.
  void AddDamageLongDistance(HitKind kind, float amount, const sAtkProData& attack);
  /// Attributes do not count.
  void AddDamageChaos(HitKind kind, float amount, const sAtkProData& attack);
  /// A normal hit, with its sound.
  void ActionDamage(float amount, const sAtkProData& attack);
  /// Gives what was healed, but no more than was asked.
  float ActionHeal(float amount);
  /// Tells the AI that it was hit.
  void ActionOnAniDamage();

  // The steps of a hit; each changes the amount.
  AttributeResult AttributeDamage(float& amount, const sAtkProData& attack) const;
  void AddShieldDamage(float& amount);
  /// Gives the defence.
  float DamageDef(float& amount) const;

  /// Turns the waiting hits into numbers, lost HP and perhaps death.
  void DeadCheck();
  /// Tells the mode of the death.
  void DeadUpdate();

  // Buffs and shields. The dead take none.

  /// The buff's damage is a percentage of `value`.
  void ActionBuff(uint32_t buffId, float value, const sAtkProData& attack = {});
  void RemoveBuff();
  void ActionShield(uint32_t shieldId);
  [[nodiscard]] bool IsShield() const;
  [[nodiscard]] bool IsShieldBrackCheck(ShieldKind kind) const;

  // Orders; see `AniController` for the moves.

  /// Away from `hitPoint`.
  void ActionNuckBack(float distance);
  /// An unshakable shield prevents it.
  void ActionNuckDown(engine::Vec2 point, float downTime, float flightTime, float distance, float height);
  void ActionMove(float duration, engine::Vec2 offset);
  void ActionMoveOut(float duration);
  void ActionMoveIn(float duration);
  void ActionMoveTarget(float duration, float distance);
  void ActionMovePos(engine::Vec2 point, float duration, float amount, int mode);
  void ActionMoveTurn(engine::Vec2 point, float duration, float factor, float heightFactor);
  void ActionJump(float distance, float duration, float height);
  /// A scale of 0 leaves the effect's own.
  void ActionCharEffect(std::string_view name, bool onLayer, float scaleX, float scaleY);
  /// Points the camera at it.
  void ActionZoom();
  /// Holds the close-up for a time, and with `freeze` stops everyone else meanwhile.
  void ActionZoom(float zoomTime, bool freeze);

  // Skills and their events

  /// Null for an empty slot or no such slot.
  [[nodiscard]] const DataSkill* skill(int slot) const;
  /// Rebuilds the skills from the grade row.
  void SetGameAction();
  /// Takes its own copy of the events of a skill and of its follow-ups.
  void AddActionData(const DataSkill& skill);
  /// The events of a skill's main or second action; null when there are none.
  [[nodiscard]] const GameEventList* GetGameAction(int skillId, bool second) const;

  /// Runs events as an attack of its own, each with a fresh damage roll. Gives `strikes`, or false when one of the
  /// events takes the place of the attack's hit. Skill objects run `hitActionId` on the first target that they strike.
  bool ActionListRun(const GameEventList& events, bool strikes, int hitActionId, int slot);
  /// The same without preparing skill objects.
  void OnGameAction(const GameEventList& events, int slot);
  /// Rolls what its equipment does before an attack. Gives an action for the first target struck, or 0.
  int RunItemAction();

  /// Queues a stored action that is done to it, and one that it does itself. They run in its next step.
  void AddActionEvent(uint32_t actionId, float damage, const sAtkProData* attack, bool critical);
  void AddItemActionEvent(uint32_t actionId);
  void UpdataGameEvent();

  /// Fills in where a skill object starts, where it goes and how hard it hits.
  void SkillAction(LaunchEvent& event, int hitActionId, int slot);
  void ThrowAttack(LaunchEvent& event, const DataSkillObj& object, int slot);
  void MineAttack(LaunchEvent& event, const DataSkillObj& object, int slot);
  void TriggerMine(LaunchEvent& event, const DataSkillObj& object, int slot);

  // Targets

  /// Whether it cannot be a target: dead, a ghost, or an enemy off the field.
  [[nodiscard]] bool NotSearch() const;
  /// Appends the first `max` that the search finds, or all for 0. With `includeSelf` it is the last of its allies.
  /// Finding nobody appends the id 0, since events take an empty list to mean their owner.
  void FindTarget(CHARACTER_FIND_TYPE kind, int max, std::vector<InstanceId>& found, bool includeSelf) const;
  /// The same, in place of `foundTargets`.
  void ActionFindTarget(CHARACTER_FIND_TYPE kind, int max, bool includeSelf);

  sAtkDamage hits;
  engine::Vec2 hitPoint;    ///< Where the last hit came from; attackers set it.
  engine::Vec2 spawnPoint;  ///< Where its spawn event put it.
  engine::Vec2 moveTarget;  ///< The point that it last turned to.
  std::vector<InstanceId> foundTargets;
  float visitMargin = 100;  ///< How far outside the screen it is still drawn.

 protected:
  void teardown() override;

 private:
  struct sCharSkillAction {
    GameEventList main;
    GameEventList second;
  };

  template <class Component>
  Component* addComponent();
  void SetData();
  void ControllerSetting();
  void Destroy();

  void takeHit(HitKind kind, AttributeResult attribute, float amount, const sAtkProData& attack);
  void loseHp(float damage);
  void die(DamageType blow);

  void RunGameEvent(const GameEventList& events);
  void RunItemGameEvent(const GameEventList& events);
  [[nodiscard]] Character* throwTarget();
  void layMine(LaunchEvent& event, engine::Vec2 offset, bool againstOpponents, int slot) const;

  engine::Weak<GameMode> mode_;
  std::vector<std::unique_ptr<CharNode>> components_;
  AiController* ai_ = nullptr;
  AniController* ani_ = nullptr;
  BuffController* buffs_ = nullptr;
  ShieldController* shields_ = nullptr;
  LobbyController* lobby_ = nullptr;
  engine::Weak<engine::Widget> touchWidget_;
  engine::Weak<engine::DrawNode> debugRect_;
  bool dead_ = false;

  std::array<const DataSkill*, kAttackSlotCount> skills_{};
  std::map<int, sCharSkillAction> skillActions_;
  GameEventList actionEvents_;
  GameEventList itemActionEvents_;
};
