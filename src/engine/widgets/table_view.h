#pragma once

#include <map>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace engine {

class TableView;

/// A line of a table. Its origin is the lower left corner of the line.
class TableViewCell : public Node {
 public:
  static constexpr int kNoIndex = -1;

  [[nodiscard]] int index() const { return index_; }

 private:
  friend class TableView;
  int index_ = kNoIndex;
};

/// Answers a table's questions and hears its news. It must outlive the table, as the table's parent does.
class TableViewSource {
 public:
  virtual int cellCount() = 0;
  virtual Size cellSize(int index) = 0;
  /// The cell to show at an index: `table.dequeueCell()` refilled or, when that is null, a new one.
  virtual Ref<TableViewCell> cellFor(TableView& table, int index) = 0;

  virtual void onCellTouched(TableViewCell& /*cell*/) {}
  virtual void onTableScrolled() {}

 protected:
  ~TableViewSource() = default;
};

enum class FillOrder { TopDown = 0, BottomUp = 1 };

/// A list of any length of which only the cells in view exist; a cell that scrolls out serves the next that scrolls in.
/// It is empty until `reloadData`. Its content size is the size of the view, and `innerSize()` that of all the cells.
class TableView : public ScrollView {
 public:
  /// The indices from `first` up to but not including `end`.
  struct Range {
    int first = 0;
    int end = 0;
  };

  TableView(TableViewSource& source, Size viewSize);

  /// Both reload the table and scroll to cell 0. Cells of a horizontal table always run from the left.
  void setDirection(ScrollDirection direction) override;
  void setFillOrder(FillOrder order);
  [[nodiscard]] FillOrder fillOrder() const { return fillOrder_; }

  /// Asks again for the count, all sizes and the cells in view. The view keeps its distance from cell 0.
  void reloadData();
  /// Asks again for one cell, if it is in view.
  void updateCell(int index);
  /// For after the source has gained, or lost, the line at that index. The other cells in view are not refilled.
  void insertCell(int index);
  void removeCell(int index);

  /// A cell that has scrolled out, or null.
  [[nodiscard]] Ref<TableViewCell> dequeueCell();
  /// Null for a cell that is not in view.
  [[nodiscard]] TableViewCell* cellAt(int index) const;
  [[nodiscard]] Range visibleRange() const;

  void setContentSize(Size viewSize) override;

 protected:
  void onScrolled() override;
  void onTouch(TouchPhase phase, const Touch& touch) override;
  [[nodiscard]] bool startsAtBottom() const override;
  void teardown() override;

 private:
  using Cells = std::map<int, Ref<TableViewCell>>;

  [[nodiscard]] bool isHorizontal() const { return direction() == ScrollDirection::Horizontal; }
  [[nodiscard]] int count() const { return static_cast<int>(starts_.size()) - 1; }
  /// How far a point of the container lies from the start of cell 0.
  [[nodiscard]] float distanceOf(Vec2 point) const;
  void measureCells();
  void restart();
  void refreshCells();
  void fillView();
  void place(TableViewCell& cell, int index) const;
  void recycle(Cells::iterator cell);
  void shiftCells(int from, int by);

  TableViewSource& source_;
  FillOrder fillOrder_ = FillOrder::TopDown;
  std::vector<float> starts_{0};  ///< The distance of each cell from cell 0, and then of the end.
  Cells cells_;
  std::vector<Ref<TableViewCell>> spareCells_;
  bool filling_ = false;
  bool needsFilling_ = false;
};

}  // namespace engine
