#pragma once

#include <string>
#include <vector>

#include "ui/framework/base/game_ui.h"

class GameResearchCardBtn;

/// The page of one research tree: a card on each cell of the tree's layout, and the lines between them.
class ZelSkillTreeUI : public CGameUI {
 public:
  static constexpr int kTreeCount = 5;

  bool init() override { return true; }
  void UiEvent() override;

  /// Builds the page of a tree, 0 to 4.
  void setTreeType(int tree);
  [[nodiscard]] int treeType() const { return tree_; }
  /// The layout of a tree; empty for a number that is none.
  [[nodiscard]] static std::string layoutOf(int tree);
  /// The research on a cell: tree t, cell i (both from 0) holds the research t x 1000 + i + 1001.
  [[nodiscard]] static constexpr int researchId(int tree, int cell) { return tree * 1000 + cell + 1001; }
  /// The tree that holds a research, the other way round.
  [[nodiscard]] static constexpr int treeOf(int researchId) { return researchId / 1000 - 1; }

  /// The line that leads to a cell; null when the page has none of that name.
  [[nodiscard]] engine::Node* findLineNode(int tree, int slot) const;
  [[nodiscard]] const std::vector<engine::Weak<GameResearchCardBtn>>& cards() const { return cards_; }
  [[nodiscard]] std::size_t cellCount() const { return cells_.size(); }

  virtual void setSwallowTouches(bool /*swallow*/) {}

 private:
  void addTapUI();
  void eventUIRefresh();

  int tree_ = 0;
  engine::Node* root_ = nullptr;
  std::vector<engine::Node*> cells_;
  std::vector<engine::Node*> lines_;
  std::vector<engine::Weak<GameResearchCardBtn>> cards_;
};
