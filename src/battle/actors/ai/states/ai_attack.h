#pragma once

#include <string_view>
#include <vector>

#include "battle/actors/ai/states/ai_base.h"

struct DataSkill;

/// One blow of the basic combo, or a skill. The events of its animation say when it lands.
class AiAttack : public AiBase {
 public:
  /// Played on the fighter when its skill awakens.
  static constexpr std::string_view kAwakeningEffect = "skill_awakening";

  using AiBase::AiBase;

  bool Init() override;
  /// For an attack that the table lacks, it circles its target instead.
  void AttackIndex(int slot, int attackId) override;
  [[nodiscard]] int GetAttackIndex() const override { return slot_; }

  void Start() override;
  void update(float dt) override;
  void manualUpdate(float dt) override;
  void AniEvent(std::span<const std::string> names, std::span<const std::string> values) override;
  void NextAi() override;
  void NextManual() override;

 private:
  /// Runs the skill's main or second stored action. With `fire` the attack hits by itself too, unless that takes over.
  void Action(bool fire, bool sub);
  [[nodiscard]] bool IsSubAction() const;
  void AiThink();
  void AiAttackNextAction();
  void TargetAttack(const CharacterList& targets);
  float hit(Character& target);

  void playSwing() const;
  void runSkillEffect(const std::string& name, std::span<const std::string> values);
  void awaken();

  /// Goes on with the skill's follow-up, if it has one that this run of follow-ups has not played yet.
  bool chain();
  [[nodiscard]] bool isSkillPending() const;
  void HeroNextAi();
  [[nodiscard]] float attackSpeed() const;

  int slot_ = 0;
  int attackId_ = 0;
  const DataSkill* skill_ = nullptr;
  float awakeningTime_ = 0;
  bool mayMove_ = false;
  bool fires_ = false;
  int itemActionId_ = 0;       ///< For the first target struck.
  int uniqueActionId_ = 0;     ///< For every target, when this attack has won the roll.
  std::vector<int> chainIds_;  ///< The skills played since the attack was ordered, follow-ups included.
  bool chaining_ = false;      ///< While it orders a follow-up.
};
