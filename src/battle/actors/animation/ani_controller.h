#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/actors/fighter/char_node.h"
#include "battle/actors/fighter/fighter_types.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"
#include "registry/shader_index.h"

namespace engine {
class Node;
class SkeletonNode;
class Sprite;
struct SkeletonEvent;
struct TrackEntry;
}  // namespace engine

class GameInGameDialog;
class GamePlayerHPGaugeUI;
class ReSkeletonAnimation;
struct DataCharacter;

enum class ShadowKind { Plain = 0, Ally = 1, Enemy = 2 };

/// Whose colour the danger outline has.
enum class DangerSide { Hero = 0, Enemy = 1 };

/// The body of a character: its skeleton, its look, what is drawn around it, and the moves that are done to it.
/// Whatever needs a skeleton, a gauge or a bubble does nothing while there is none.
class AniController : public CharNode {
 public:
  using CharNode::CharNode;
  ~AniController() override;

  void update(float dt) override;
  void Clear() override;
  /// Lets the player touch it in a battle.
  virtual void IngameTouchInit() = 0;

  // The skeleton

  /// Replaces it by the row's.
  void SetSkeletonAnimation(const DataCharacter& row);
  /// Sets what the names of its states' animations begin with.
  void SetCharacterAnimation(std::string_view prefix) { prefix_ = prefix; }
  /// Changes it in mid-fight.
  virtual void ReCreateSpine(std::string_view path);
  [[nodiscard]] engine::SkeletonNode* skeleton() const;
  virtual void EventSpineAnimation(const engine::TrackEntry& entry, const engine::SkeletonEvent& event);

  // Animations. Each gives false for one that the skeleton lacks. A key is a name without the row's prefix.

  /// A loop that is playing already just goes on.
  bool SetSpineAnimation(std::string_view name, bool loop);
  bool AddSpineAnimation(std::string_view name, bool loop);
  bool KeySetAnimation(std::string_view key, bool loop);
  bool KeyAddAnimation(std::string_view key, bool loop);
  /// Ask first where the key may well be missing: playing an unknown one is reported to the diagnostics.
  [[nodiscard]] bool hasKeyAnimation(std::string_view key) const;
  [[nodiscard]] const std::string& currentAnimation() const { return currentAnimation_; }

  void SetState(AniState state);
  [[nodiscard]] AniState state() const { return state_; }
  virtual void SetStateAttack(int slot, int skillId) = 0;
  /// Stops the AI and cheers. With `leave` the character is gone a little later.
  void WinAnimation(bool leave);

  // The basic combo plays slots 0 to 2 once each, in an order that is drawn at its start.

  [[nodiscard]] int GetNextAttack();
  [[nodiscard]] int GetComboModAttack() const;
  void resetCombo() { attackCount_ = 0; }

  // The skeleton's speed is the product of three factors.

  void SetTimeScale(float attackSpeed);
  void SetBuffTimeScale(float factor);
  /// Slow motion.
  void SetMatrixTime(float factor);
  [[nodiscard]] float matrixTime() const { return matrixTime_; }
  void InitTimeScale();
  [[nodiscard]] float GetSpineTimeScale() const;

  /// Turns to the left for a negative `dx`, unless it cannot move.
  virtual void MoveArrow(float dx);
  [[nodiscard]] bool IsLeft() const { return !facingRight_; }
  /// Lists a node under the character that must not be mirrored when it turns, or takes it off the list.
  void addCounterFlipped(engine::Node* node);
  void removeCounterFlipped(const engine::Node* node);

  // A ghost cannot be a target. An action ghost does not use its rules either.

  [[nodiscard]] virtual bool IsGhost() const;
  void SetGhost(bool on);
  void SetActionGhost(bool on);
  [[nodiscard]] bool GetActionGhost() const { return actionGhost_; }
  /// Has the players who are after it let go.
  void ImAggroClear();

  virtual void SetBossGrade(int /*grade*/) {}
  [[nodiscard]] virtual int GetBossGrade() const { return 0; }

  // Effects; null for an unknown name. One that is `onLayer` stays where it started.

  ReSkeletonAnimation* RunEffect(std::string_view name, bool onLayer);
  ReSkeletonAnimation* RunEffectUI(std::string_view name);

  // What is drawn around it

  void AttachShadow(ShadowKind kind);
  [[nodiscard]] engine::Sprite* shadow() const;
  virtual void AttachHpBar() = 0;
  [[nodiscard]] GamePlayerHPGaugeUI* hpGauge() const;
  void SetHpBarShow(bool show);
  /// Feeds the gauge; with `init` it only notes the present HP.
  void SetThisHp(bool init);
  /// Stands the gauge over the head, raised that far on the screen above its own place to clear other gauges.
  void liftGauge(float lift);
  /// Gives it a speech bubble.
  void CreateDigUI();
  /// Says the text with that chance, 0 to 1. Without a text it picks one of its own lines, by their own time and
  /// chance.
  void ShowNpcDialog(std::string_view text, float seconds, float chance);
  /// One rising number.
  void ShowDamageType(int amount, DamageType kind);
  /// The marker under a hero that the player has picked.
  virtual void TouchSelected() {}
  virtual void RemoveSelected() {}

  // The look

  /// Chooses the shader from what has been asked for below.
  void SetThisShader();
  /// Overrides it until the next choice.
  void SetGLProgramState(ShaderIndex shader);
  [[nodiscard]] ShaderIndex shaderIndex() const { return shader_; }
  /// The flash of a hit.
  void SetDamageShader();
  void SetAwakenShader(bool on);
  [[nodiscard]] bool isAwakened() const { return awaken_; }
  /// How far the awakened look has faded, 0 to 1.
  void SkillAwakenColor(float value);
  void ActionBerserker();
  /// Outlines it and lifts it above the others.
  void SetDangerShader(bool on, DangerSide side);
  void LayerChange(bool front);
  /// Drops the outlines, at death.
  void ShaderInit();

  // Moves. All but the knock-down wait while it is off the field.

  void ActionNuckBack(engine::Vec2 hitPoint, float distance);
  /// The offset is that for a fighter who faces right.
  void ActionMove(float duration, engine::Vec2 offset);
  /// Towards the nearest foe in sight; all the way for a distance of 0.
  void ActionMoveTarget(float duration, float distance);
  /// All the way for an amount of 0. Otherwise mode 0 goes that far, 1 that many percent, and 2 stops that far short.
  void ActionMovePos(engine::Vec2 point, float duration, float amount, int mode);
  /// Jumps `factor` times the way to the point, and `heightFactor` times as high as that.
  void ActionMoveTurn(engine::Vec2 point, float duration, float factor, float heightFactor);
  /// Throws it `distance` towards the point, and keeps it down.
  void ActionNuckDown(engine::Vec2 point, float downTime, float flightTime, float distance, float height);
  /// Leaves the field backwards, and comes back.
  void ActionMoveOut(float duration);
  void ActionMoveIn(float duration);
  void EndMoveIn() { movedOut_ = false; }
  [[nodiscard]] bool isMovedOut() const { return movedOut_; }
  /// Lies for a while, fades and is removed.
  virtual void DeadGoOutWithJump(engine::Vec2 hitPoint, DamageType blow);
  void FadeOutAction(float duration);

  bool hpBarAllowed = true;  ///< Without it, a hero gets no gauge.
  bool resetsPose = true;    ///< Whether each animation starts from the setup pose.
  float clock = 0;           ///< Seconds that an NPC has been in play.

 protected:
  virtual void CompleteSpineAnimation() = 0;
  /// Plays the animation of an attack. False when there is no such skill.
  bool playAttack(int slot, int skillId);
  [[nodiscard]] bool isOwnSkill(int slot, int skillId) const;
  void face(bool right, bool mirrored);
  void attachGauge(GamePlayerHPGaugeUI* gauge, float height);
  void hideBubble();
  /// Speed lines over the whole screen.
  ReSkeletonAnimation* runFocusLines();

  int attackCount_ = 0;

 private:
  void SetCreateSpine(std::string_view path);
  [[nodiscard]] std::string nameOfKey(std::string_view key) const;
  void ReSetTimeScale();
  void WinAniCallback();
  void say(std::string_view text);
  void keepUnmirrored(engine::Node& node) const;
  void applyShader(ShaderIndex shader);
  void updateDialog(float dt);
  void ShaderUpdate(float dt);
  void ShaderTimeUpdate();
  void AggroShaderUpdate(float dt);
  void slideTo(float duration, engine::Vec2 point);
  void CallTimeEndAction();
  void FadeCallback();

  engine::Weak<engine::SkeletonNode> skeleton_;
  std::string prefix_;
  std::string currentAnimation_;
  AniState state_ = AniState::Idle;
  int attackOrder_ = 0;
  float timeScale_ = 1;
  float buffTimeScale_ = 1;
  float matrixTime_ = 1;
  bool facingRight_ = true;
  bool ghost_ = false;
  bool actionGhost_ = false;

  engine::Weak<engine::Sprite> shadow_;
  engine::Weak<GamePlayerHPGaugeUI> gauge_;
  engine::Weak<GameInGameDialog> bubble_;
  std::vector<engine::Weak<engine::Node>> counterFlipped_;
  float gaugeHeight_ = 0;
  float lastHp_ = 0;
  bool bubbleRuns_ = false;
  float bubbleTimeLeft_ = 0;

  ShaderIndex shader_ = ShaderIndex::Normal;
  DangerSide dangerSide_ = DangerSide::Hero;
  float shaderClock_ = 0;
  float aggroTimer_ = 0;
  int flashFrames_ = 0;
  bool berserker_ = false;
  bool awaken_ = false;
  bool danger_ = false;
  bool aggro_ = false;

  bool movedOut_ = false;
  engine::Vec2 outPosition_;
  float wayBack_ = 0;  ///< Along x, from `outPosition_`.
};
