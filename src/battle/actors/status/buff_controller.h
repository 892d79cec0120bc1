#pragma once

#include <list>

#include "battle/actors/status/char_buff.h"

/// A fighter's running buffs.
class BuffController : public CharNode {
 public:
  using CharNode::CharNode;

  /// Starts a buff. False when the fighter resists it, or has it already and the row does not replace.
  /// A replacing buff ends the one of its id and every ailment.
  bool SetSkillBuff(const DataSkillBuff& row, float value, const sAtkProData& attack);
  void update(float dt) override;
  /// Ends them all.
  void RemoveBuff();
  /// Drops them without ending them.
  void Clear() override { buffs_.clear(); }

  /// Oldest first.
  [[nodiscard]] const std::list<CharBuff>& running() const { return buffs_; }

 private:
  [[nodiscard]] bool resists(const DataSkillBuff& row) const;
  void dropEnded();

  std::list<CharBuff> buffs_;
};
