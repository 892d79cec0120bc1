#pragma once

#include <array>
#include <vector>

#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

class GameTableViewUI;
struct DataCollection;

/// The right side of the collection book: the collections of one card kind (1 characters, 2 equipment) and one
/// category (0 by grade, 1 by card), with the tabs that choose them and the count of those completed.
class GameIllustrateList : public CGameUI {
 public:
  bool init() override;
  void Start() override;
  /// Showing opens the first card of the character collections; hiding makes the next showing rebuild the rows.
  void setVisible(bool visible) override;

  /// Rebuilds the rows when either differs from what is shown; the counters follow in any case.
  void setMode(int kind, int category);
  /// Marks the card in the rows, and scrolls to the first row that asks for it, or to the top.
  void setSelectCard(DataId dataId, int grade, bool scroll);
  /// After a change of the player's collections: badges and rows again, in place.
  void refreshList();
  void setTableViewOffset(engine::Vec2 offset);

  [[nodiscard]] int shownKind() const { return kind_; }
  [[nodiscard]] int shownCategory() const { return category_; }
  [[nodiscard]] engine::Vec2 scrollOffset() const;
  [[nodiscard]] const std::vector<const DataCollection*>& rows() const { return rows_; }

 private:
  void chooseFirstCharacter();
  void chooseItem();
  void updateBadges();
  /// The first card that the first row asks for; 0 without one.
  [[nodiscard]] int firstCard() const;

  GameTableViewUI* list_ = nullptr;
  std::array<engine::Button*, 2> kindTabs_{};
  std::array<engine::Button*, 2> categoryTabs_{};
  int kind_ = -1;
  int category_ = -1;
  std::vector<const DataCollection*> rows_;
  DataId chosenId_ = static_cast<DataId>(-1);
  int chosenGrade_ = -1;
};
