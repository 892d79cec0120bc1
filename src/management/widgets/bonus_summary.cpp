/*
 * Turns a sum of world bonuses into text lines and writes them into the numbered texts and icons
 * of a layout. `bind` collects those widgets, and their count becomes the limit that `show` passes
 * to `bonusSummaryLines`. Bonuses beyond that limit are dropped in table order, so `show` before
 * `bind` writes nothing.
 */
#include "management/widgets/bonus_summary.h"

#include <fmt/format.h>

#include "engine/widgets/text.h"
#include "management/world_affect_kinds.h"
#include "ui/framework/base/game_ui.h"

std::vector<std::string> bonusSummaryLines(const WorldAffect& sum, size_t limit) {
  std::vector<std::string> lines;
  for (const sWorldAffectKind& kind : g_WorldAffectKindTable) {
    if (lines.size() >= limit) break;
    const float value = sum.get(kind.kind);
    // The table ends with a row for `WORLD_AFFECT_MAX`, which is no bonus; the lookup gives null
    // for it and so keeps it out.
    if (value == 0 || !worldAffectKind(kind.kind)) continue;
    lines.push_back(fmt::format("{} : {}", kind.title(), kind.text(value)));
  }
  return lines;
}

void BonusSummary::bind(CGameUI& screen, engine::Node* parent, std::string_view textPrefix,
                        std::string_view iconPrefix) {
  lines_.clear();
  // The first missing text ends the search, so the numbers must run from 1 without a gap: with
  // texts 1, 2 and 4, two lines are bound. A missing icon does not end it.
  for (int number = 1;; ++number) {
    auto* text = parent ? parent->find<engine::Text>(fmt::format("{}{}", textPrefix, number)) : nullptr;
    if (!text) break;
    lines_.push_back({text, screen.get(fmt::format("{}{}", iconPrefix, number), parent)});
  }
  none_ = parent ? parent->find<engine::Node>("text_no_bonus") : nullptr;
}

void BonusSummary::show(const WorldAffect& sum) const {
  const std::vector<std::string> lines = bonusSummaryLines(sum, lines_.size());
  for (size_t index = 0; index < lines_.size(); ++index) {
    const bool used = index < lines.size();
    lines_[index].text->setText(used ? lines[index] : std::string{});
    if (lines_[index].icon) lines_[index].icon->setVisible(used);
  }
  if (none_) none_->setVisible(lines.empty());
}
