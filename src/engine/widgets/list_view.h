#pragma once

#include <vector>

#include "engine/widgets/scroll_view.h"

namespace engine {

/// A scroll view that lines its items up, from the top or from the left, each by its bounding box. All items exist at
/// once; for long lists there is `TableView`.
class ListView : public ScrollView {
 public:
  using ScrollView::ScrollView;

  void pushItem(Node* item) { insertItem(item, items_.size()); }
  /// An index past the end appends.
  void insertItem(Node* item, size_t index);
  /// These remove with clean-up. An item that leaves its parent in any other way leaves the list too.
  void removeItem(size_t index);
  void removeAllItems();

  [[nodiscard]] const std::vector<Ref<Node>>& items() const { return items_; }
  [[nodiscard]] size_t itemCount() const { return items_.size(); }
  /// Null past the end.
  [[nodiscard]] Node* itemAt(size_t index) const { return index < items_.size() ? items_[index].get() : nullptr; }
  [[nodiscard]] std::optional<size_t> indexOf(const Node* item) const;

  void setItemGap(float gap);
  /// Where narrow items stand across the list: 0 at the left or bottom, 1 at the right or top. It starts at 0.5.
  void setItemAlignment(float alignment);
  /// Scrolls at once, to put the item as near to the start of the view as it can get.
  void jumpToItem(size_t index);
  /// Places the items now. This also happens on every change of the list and before it is drawn.
  void layOutItems();

  void visit(DrawList& list, const Transform& parentToWorld) override;

 private:
  std::vector<Ref<Node>> items_;
  float gap_ = 0;
  float alignment_ = 0.5f;
};

}  // namespace engine
