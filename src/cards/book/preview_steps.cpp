/*
 * Moves a card preview through levels and enchant levels and writes them into a page. The step
 * methods store a new value only if it is in range and leave the texts alone, so the page calls
 * the show methods again after a step that returned true.
 */
#include "cards/book/preview_steps.h"

#include "engine/widgets/text.h"
#include "ui/framework/base/game_ui.h"

bool PreviewSteps::stepLevel(int step) {
  const int next = level + step;
  // The top follows the grade: at grade 3 it is 15, so a step of 1 from level 15 gives 16 and is
  // refused. At grade 0, the value before restart, the top is 0 and no step passes.
  if (next < 1 || next > topLevel()) return false;
  level = next;
  return true;
}

bool PreviewSteps::stepEnchant(int step) {
  const int next = enchant + step;
  if (next < 0 || next > kTopEnchant) return false;
  enchant = next;
  return true;
}

void PreviewSteps::restart(int shownGrade) {
  grade = shownGrade;
  level = 1;
  enchant = 0;
}

void PreviewSteps::showLevel(CGameUI& page, std::string_view levelText, std::string_view rangeText) const {
  if (page.find<engine::Text>(levelText)) page.setText(levelText, fmt::format("Lv.{}", level));
  if (page.find<engine::Text>(rangeText)) page.setText(rangeText, fmt::format("Lv.{}/{}", level, topLevel()));
}

void PreviewSteps::showEnchant(CGameUI& page, std::string_view enchantText, std::string_view iconHolder) const {
  if (page.find<engine::Text>(enchantText)) page.setText(enchantText, fmt::format("+{}", enchant));
  if (engine::Node* holder = page.find<engine::Node>(iconHolder)) {
    CGameUI::setAddNodeSpriteFrame(fmt::format("ui_icon_enchant_lv{}.png", enchant), holder);
  }
}

void PreviewSteps::showStars(CGameUI& page) const {
  for (int star = 1; star <= kStars; ++star) page.setNodeVisible(fmt::format("star_{}", star), grade >= star);
}
