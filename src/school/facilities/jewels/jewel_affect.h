#pragma once

#include <string_view>
#include <vector>

namespace engine {
class Node;
class Text;
}  // namespace engine
struct DataJewelTable;

/// Writes a jewel's bonuses into three rows of someone else's layout, each an icon and a text.
class JewelAffect {
 public:
  /// Finds and hides the rows, whose nodes are named by a prefix and 1 to 3. They must outlive this object's use.
  void SetChild(engine::Node* parent, std::string_view iconPrefix, std::string_view textPrefix);
  /// "Research speed : 12.5%". A row without a bonus is hidden, as all are for null.
  void SetAffect(const DataJewelTable* jewel);

 private:
  struct Row {
    void show(bool shown) const;

    engine::Node* icon = nullptr;
    engine::Text* text = nullptr;
  };

  std::vector<Row> rows_;
};
