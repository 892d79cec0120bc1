/*
 * Checks two details of the research screens: where the level text of a requirement stands, and
 * how research ids are made up from a tree and a cell.
 */
#include "school/facilities/research/zel_skill_condition_ui.h"

#include <gtest/gtest.h>

#include "engine/widgets/text.h"
#include "school/facilities/research/zel_skill_tree_ui.h"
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
  // The label's x is taken as its left edge, so adding the width gives its right end; the level
  // may start up to 12 units after it.
  const float labelEnd = label.position().x + label.contentSize().width;
  EXPECT_GE(level.position().x, labelEnd);
  EXPECT_LE(level.position().x, labelEnd + 12);
}

TEST(ResearchTree, ACellsResearchLeadsBackToItsTree) {
  // Trees and cells count from zero but ids from one: (2, 4) gives 3 * 1000 + 5 = 3005.
  EXPECT_EQ(ZelSkillTreeUI::researchId(0, 0), 1001);
  EXPECT_EQ(ZelSkillTreeUI::researchId(2, 4), 3005);
  for (int tree = 0; tree < ZelSkillTreeUI::kTreeCount; ++tree) {
    for (const int cell : {0, 1, 40}) EXPECT_EQ(ZelSkillTreeUI::treeOf(ZelSkillTreeUI::researchId(tree, cell)), tree);
  }
}
