/*
 * Keeps an ordered list of items beside the children of the scrolled container and sets their
 * positions from it. The container decides who belongs: layOutItems drops items that have another
 * parent or none, then measures and places the rest.
 */
#include "engine/widgets/list_view.h"

#include <algorithm>

namespace engine {

void ListView::insertItem(Node* item, size_t index) {
  if (!item) return;
  // An item already listed is moved, and the index counts without it: A put at 2 in A, B, C gives
  // B, C, A.
  std::erase(items_, Ref<Node>(item));
  items_.insert(items_.begin() + static_cast<ptrdiff_t>(std::min(index, items_.size())), item);
  container().addChild(item);
  layOutItems();
}

void ListView::removeItem(size_t index) {
  // The entry in items_ goes in layOutItems, which finds the parent gone.
  container().removeChild(itemAt(index));
  layOutItems();
}

void ListView::removeAllItems() {
  container().removeAllChildren();
  layOutItems();
}

std::optional<size_t> ListView::indexOf(const Node* item) const {
  const auto found = std::ranges::find(items_, item, &Ref<Node>::get);
  if (found == items_.end()) return std::nullopt;
  return static_cast<size_t>(found - items_.begin());
}

void ListView::setItemGap(float gap) {
  gap_ = gap;
  layOutItems();
}

void ListView::setItemAlignment(float alignment) {
  alignment_ = alignment;
  layOutItems();
}

void ListView::jumpToItem(size_t index) {
  // Items may have changed size since the last layout, and the offset depends on their boxes.
  layOutItems();
  const Node* item = itemAt(index);
  if (!item) return;
  stopMomentum();
  const Rect box = item->boundingBox();
  setOffset({-box.x, contentSize().height - box.maxY()});
}

void ListView::layOutItems() {
  std::erase_if(items_, [this](const Ref<Node>& item) { return item->parent() != &container(); });
  const bool horizontal = direction() == ScrollDirection::Horizontal;
  const Size view = contentSize();

  // Starts one gap short, as n items have n - 1 gaps: three of 50 with gap 10 give 170.
  float length = -gap_;
  for (const auto& item : items_)
    length += (horizontal ? item->boundingBox().width : item->boundingBox().height) + gap_;
  setInnerSize(items_.empty() ? Size{} : horizontal ? Size{length, view.height} : Size{view.width, length});

  float passed = 0;
  for (const auto& item : items_) {
    const Rect box = item->boundingBox();
    const Vec2 corner = horizontal ? Vec2{passed, (view.height - box.height) * alignment_}
                                   : Vec2{(view.width - box.width) * alignment_,
                                          container().contentSize().height - passed - box.height};
    // The position may lie away from the box's corner, so that distance is kept.
    if (corner != box.origin()) item->setPosition(corner + (item->position() - box.origin()));
    passed += (horizontal ? box.width : box.height) + gap_;
  }
}

void ListView::visit(DrawList& list, const Transform& parentToWorld) {
  if (!isVisible()) return;
  layOutItems();
  ScrollView::visit(list, parentToWorld);
}

}  // namespace engine
