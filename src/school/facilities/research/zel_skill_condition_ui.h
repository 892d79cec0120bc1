#pragma once

#include <vector>

#include "registry/message_id.h"
#include "ui/framework/base/game_ui.h"

struct DataResearch;

/// One thing that the next level of a research needs.
struct sConditionUI {
  enum Kind { NpcLevel = 0, Research = 1, Gold = 2, Stone = 3 };

  int kind = NpcLevel;
  /// NpcLevel: [level]; Research: [level, research]; Gold: [amount]; Stone: [stone, amount], where the stone is 0 red,
  /// 1 blue, 2 yellow or -1 none.
  std::vector<int> values;
};

/// A line of the research detail's needs, 636x40: the need, and whether it is met.
class ZelSkillConditionUI : public CGameUI {
 public:
  static constexpr engine::Size kSize{636, 40};

  bool init() override;

  /// Shows the one group of the line's kind; a kind it does not know shows none.
  void setCondition(const DataResearch* research, const sConditionUI& condition);
  /// What tells the player why the need is not met; `MessageId::None` when it is met or tells nothing.
  [[nodiscard]] MessageId message() const { return message_; }
  [[nodiscard]] bool isMet() const { return met_; }

 private:
  engine::Node* showGroup(const char* name);
  void markGroup(engine::Node* group, bool met, MessageId refusal);
  // Puts the "Lv.x" text just after the need's label, however long the label is.
  void setLevelAfter(engine::Text* label, int level, engine::Node* group);
  void fillNpcLevel(int level);
  void fillResearch(int level, int research);
  void fillGold(int amount);
  void fillStone(int stone, int amount);

  const DataResearch* research_ = nullptr;
  MessageId message_ = MessageId::None;
  bool met_ = true;
};
