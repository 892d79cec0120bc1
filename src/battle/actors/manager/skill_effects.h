#pragma once

#include <cstdint>
#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct DataSkill;

/// The battle effects that a fighter's attacks can show, for loading them ahead of the blow that first shows one: the
/// effects that its skills and their follow-ups name, and those of all that they set off in turn, through their stored
/// actions: skill objects, buffs, shields and the actions that these run. Each effect is named once, in the order in
/// which it was found; what is not in the tables is passed over.
class SkillEffects {
 public:
  /// The sparks of every hit and the bursts of critical ones, the glow of a skill's awakening, the dust of a fall.
  void addHits();
  /// The skill and its follow-ups.
  void addSkill(const DataSkill& skill);
  void addAction(int32_t actionId);
  void addObject(int32_t objectId);
  void addBuff(int32_t buffId);
  void addShield(int32_t shieldId);
  /// An empty name is passed over.
  void addEffect(std::string_view name);

  [[nodiscard]] std::span<const std::string> names() const { return names_; }

 private:
  enum class Source { Action, Object, Buff, Shield };

  /// Whether it is seen for the first time, so that what refers to itself ends.
  bool firstSight(Source source, int32_t id);
  /// The table row of a buff or shield seen for the first time; null when seen before or missing.
  template <class Row>
  const Row* firstRow(Source source, int32_t id);
  void addAll(std::initializer_list<const std::string*> effects, std::initializer_list<int32_t> actions);

  std::set<std::pair<Source, int32_t>> seen_;
  std::vector<std::string> names_;
};
