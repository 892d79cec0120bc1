#pragma once

#include "battle/actors/fighter/char_node.h"
#include "battle/actors/fighter/fighter_types.h"
#include "battle/actors/status/worn_effect.h"

struct DataSkillBuff;

/// One running buff: a burn, a freeze, a stun, a poison, a stat change, a repeated action or a charm.
///
/// Buffs know nothing of each other. The last to start or end decides whether the fighter moves and thinks, and the
/// end of one takes away all that buffs have added to its stat.
class CharBuff : public CharNode {
 public:
  /// Its damage is the row's percentage of `value`, dealt in the name of `attack`.
  CharBuff(Character& owner, const DataSkillBuff& row, float value, const sAtkProData& attack);

  void BuffStart();
  void update(float dt) override;
  /// Ends it, without its end action.
  void RemoveBuff();

  [[nodiscard]] bool IsRemove() const { return ended_; }
  [[nodiscard]] const DataSkillBuff& row() const { return row_; }

 private:
  /// One tick.
  void BuffAction();
  /// Deals its damage, with a stored action, to the bearer or to the fighters around.
  void RunAction(int actionId);
  [[nodiscard]] float damage() const;
  void setStat(float value);
  void setMoving(bool skeleton, bool mind);
  void applyShader();

  void StartEffect();
  void undateBuffEffect();
  void RemoveEffect();
  void WakeEffect();

  void AddBuffIcon();
  void blinkIconNearEnd();
  void RemoveBuffIcon();

  const DataSkillBuff& row_;
  float value_;
  sAtkProData attack_;
  float elapsed_ = 0;
  float sinceTick_ = 0;
  bool blinked_ = false;
  bool ended_ = false;
  WornEffect firstEffect_;
  WornEffect secondEffect_;
};
