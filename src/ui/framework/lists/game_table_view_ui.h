#pragma once

#include <functional>
#include <map>

#include "engine/widgets/table_view.h"
#include "ui/framework/base/game_ui.h"

/// The table inside a `GameTableViewUI`.
class GameTableView : public engine::TableView {
 public:
  using TableView::TableView;
  /// Refills the cells in view, without asking again for the count or the sizes.
  void ViewReLoadData();
};

/// A long list, of which only the cells in view exist. Its origin is the lower left corner of the view.
///
///     list_ = GameTableViewUI::createIn(*this, "listview");
///     list_->setCells<MailCell>({600, 90}, [this](MailCell& cell, int index) { cell.show(mails_[index]); });
///     list_->showRows(mails_.size());
class GameTableViewUI : public CGameUI, private engine::TableViewSource {
 public:
  /// The tag of a cell's content.
  static constexpr int kContentTag = 123;

  /// Makes the content of a new cell, whose origin is the cell's lower left corner.
  std::function<engine::Ref<engine::Node>(int index)> createCell;
  /// Refills the content of a cell that is used again, and gives it back.
  std::function<engine::Node*(int index, engine::Node* content)> updateCell;
  /// Without this, a cell has the size that its content had when it was first shown.
  std::function<engine::Size(int index)> sizeOfCell;

  /// A list that fills a placeholder of the screen's layout, and takes its direction if that is a `<list>`. Never null.
  static GameTableViewUI* createIn(CGameUI& screen, std::string_view placeholder, engine::Node* parent = nullptr);

  /// Sets all three callbacks: each cell holds a started `Cell` screen, which `fill` fills whenever it gets a row.
  template <std::derived_from<CGameUI> Cell>
  void setCells(engine::Size size, std::function<void(Cell& cell, int index)> fill) {
    const auto make = [this]() -> engine::Ref<engine::Node> {
      const engine::Ref<Cell> cell = CreateUI<Cell>(ownerLayer());
      if (cell) static_cast<CGameUI&>(*cell).Start();
      return cell;
    };
    setCellMaker(size, make, [fill](engine::Node& cell, int index) { fill(static_cast<Cell&>(cell), index); });
  }
  /// The same for cells too simple for a class: each is a plain screen around a copy of the layout, and as large.
  void setCells(std::string_view layout, std::function<void(CGameUI& cell, int index)> fill);

  /// Sets the count and reloads, staying where the view is.
  void showRows(size_t count);
  [[nodiscard]] int rowCount() const { return count_; }
  /// Null for a cell that is not in view.
  [[nodiscard]] engine::Node* contentAt(int index) const;

  /// Makes the table: vertical, and filled from the top. What follows needs it.
  void CreateTableView(engine::Size viewSize);
  [[nodiscard]] GameTableView* tableView() const { return table_; }

  /// With `keepPlace`, the next `ViewReLoadData` takes the count for unchanged.
  void SetTableViewCount(int count, bool keepPlace = false);
  /// Reloads, and goes back to the first cell.
  void ReLoadData();
  /// Reloads and keeps the offset, except that a list that has grown goes to its smallest offset.
  void ViewReLoadData();
  /// Reloads, and scrolls that many cells on from the smallest offset.
  void GotoLine(int line);
  /// Both give the new count.
  int insertCellAtIndex(int index);
  int removeCellAtIndex(int index);
  /// Records a cell's size, for a list without `sizeOfCell`. Index 0 pushes all others up by one.
  void InsertSize(int index, engine::Size size);

  void SetOffset(engine::Vec2 offset) { table_->setOffset(offset); }
  [[nodiscard]] engine::Vec2 GetOffset() const { return table_->offset(); }
  [[nodiscard]] engine::Size GetViewSIze() const { return table_->contentSize(); }
  [[nodiscard]] engine::Size getTableContentSize() const { return table_->innerSize(); }
  void setTableViewSize(engine::Size size) { table_->setContentSize(size); }
  void SetDirection(engine::ScrollDirection direction) { table_->setDirection(direction); }
  void SetFillOrder(engine::FillOrder order) { table_->setFillOrder(order); }
  void setTableTouch(bool on) { table_->setTouchEnabled(on); }

  /// Whether the cell is in view.
  [[nodiscard]] bool IsUsedIndex(int index) const { return table_->cellAt(index) != nullptr; }
  /// Whether the point lies in the view.
  [[nodiscard]] bool lsCellTouch(engine::Vec2 world) const;
  /// Points the guide at a node of a cell in view. When there is none, the guide's dark layer goes.
  bool GuideIndexSelect(int index, std::string_view childName);

 private:
  void setCellMaker(engine::Size size, std::function<engine::Ref<engine::Node>()> make,
                    std::function<void(engine::Node&, int)> fill);

  int cellCount() override { return count_; }
  engine::Size cellSize(int index) override;
  engine::Ref<engine::TableViewCell> cellFor(engine::TableView& table, int index) override;

  int previousCount_ = 0;
  int count_ = 0;
  GameTableView* table_ = nullptr;
  std::map<int, engine::Size> recordedSizes_;
};
