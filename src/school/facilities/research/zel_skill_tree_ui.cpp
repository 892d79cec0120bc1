/*
 * Builds the page of one research tree out of a numbered layout. `setTreeType` picks the layout
 * and `addTapUI` walks its cells, keeping cells, lines and cards in separate lists.
 * `ResearchTreeChanged` then redraws the cards without rebuilding the page; they are held weakly,
 * so a card that has gone is skipped.
 */
#include "school/facilities/research/zel_skill_tree_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "cards/widgets/info/game_research_card_btn.h"
#include "common/node_search.h"
#include "data/normal_data_mgr.h"
#include "data/records/school.h"

void ZelSkillTreeUI::UiEvent() {
  onEvent(EventId::ResearchTreeChanged, &ZelSkillTreeUI::eventUIRefresh);
}

std::string ZelSkillTreeUI::layoutOf(int tree) {
  if (tree < 0 || tree >= kTreeCount) return {};
  return fmt::format("ui/Popup/Npc_popup/Npc_zel/Npc_zel_research_list_{}.csb", tree + 1);
}

void ZelSkillTreeUI::setTreeType(int tree) {
  tree_ = tree;
  if (!layoutOf(tree).empty()) addTapUI();
}

void ZelSkillTreeUI::addTapUI() {
  root_ = addCSS(layoutOf(tree_));
  if (engine::Node* size = get("research_list_size", root_)) setContentSize(size->contentSize());
  // This count is only the upper limit for the loop, which stops at the first slot number without
  // a node. Cells must therefore be numbered from 0 without gaps.
  const auto count = std::ranges::count_if(root_->children(), [](const engine::Node* child) {
    return child->name().find("node_research_") != std::string::npos;
  });
  for (int slot = 0; slot < count; ++slot) {
    engine::Node* cell = getChildByName_Tarvo(fmt::format("node_research_{}_{}", tree_, slot), root_);
    if (!cell) break;
    cells_.push_back(cell);
    if (engine::Node* line = getChildByName_Tarvo(fmt::format("node_line_{}_{}", tree_, slot), root_)) {
      line->setVisible(false);
      lines_.push_back(line);
    }
    const auto* research = gameTables().probe<DataResearch>(static_cast<RowId>(researchId(tree_, slot)));
    // No record ends the page, and this cell is already in `cells_`, so there can be more cells
    // than cards. Tree 2, slot 3 asks for research 3004.
    if (!research) break;
    const engine::Ref<GameResearchCardBtn> card = CreateUI<GameResearchCardBtn>(ownerLayer());
    if (!card) continue;
    card->setSwallowTouches(false);
    cell->addChild(card);
    card->setResearch(research);
    cards_.emplace_back(card.get());
  }
}

void ZelSkillTreeUI::eventUIRefresh() {
  for (const engine::Weak<GameResearchCardBtn>& card : cards_) {
    if (GameResearchCardBtn* shown = card.get()) shown->UIRefresh();
  }
}

engine::Node* ZelSkillTreeUI::findLineNode(int tree, int slot) const {
  const std::string name = fmt::format("node_line_{}_{}", tree, slot);
  const auto line = std::ranges::find_if(lines_, [&name](const engine::Node* node) { return node->name() == name; });
  return line == lines_.end() ? nullptr : *line;
}
