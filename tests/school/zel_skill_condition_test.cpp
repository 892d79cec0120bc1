#include "school/facilities/research/zel_skill_condition_ui.h"

#include <gtest/gtest.h>

#include "engine/widgets/text.h"
#include "support/screen_driver.h"

// The level of a need follows its label closely instead of sitting at a fixed spot with a gap after short labels.
TEST(ResearchNeeds, PutsTheLevelJustAfterTheLabel) {
  ScreenDriver ui;
  auto& line = ui.open<ZelSkillConditionUI>();
  line.setCondition(nullptr, {.kind = sConditionUI::NpcLevel, .values = {7}});
  ui.step();
  const auto& label = ui.get<engine::Text>("node_need_npc_level > text_need_npc");
  const auto& level = ui.get<engine::Text>("node_need_npc_level > text_level");
  EXPECT_EQ(level.text(), "Lv.7");
  const float labelEnd = label.position().x + label.contentSize().width;
  EXPECT_GE(level.position().x, labelEnd);
  EXPECT_LE(level.position().x, labelEnd + 12);
}
