#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records/affect.h"

class CGameUI;
namespace engine {
class Node;
class Text;
}  // namespace engine

/// The lines of a sum of world bonuses: "Research speed : 12.5%" for each kind whose sum is not 0, in the order of
/// the kinds, and no more than `limit`.
[[nodiscard]] std::vector<std::string> bonusSummaryLines(const WorldAffect& sum, size_t limit);

/// Writes such a sum into numbered texts and icons of a layout: "text_equip_info_1" and "icon_1" and on, as many as
/// the layout has. Unused lines are empty and their icons hidden. A layout's "text_no_bonus", where it has one, shows
/// only while the sum gives no line.
class BonusSummary {
 public:
  void bind(CGameUI& screen, engine::Node* parent, std::string_view textPrefix = "text_equip_info_",
            std::string_view iconPrefix = "icon_");
  void show(const WorldAffect& sum) const;

 private:
  struct Line {
    engine::Text* text = nullptr;
    engine::Node* icon = nullptr;
  };

  std::vector<Line> lines_;
  engine::Node* none_ = nullptr;
};
