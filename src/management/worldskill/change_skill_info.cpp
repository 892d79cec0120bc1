/*
 * Writes one world skill into an icon node and three texts that belong to another layout. `bind`
 * stores the nodes, after which `SetData` fills them and `SetInit` empties them. Texts that were
 * not found stay null and are skipped.
 */
#include "management/worldskill/change_skill_info.h"

#include <fmt/format.h>

#include <vector>

#include "common/util/text.h"
#include "data/records/card_bonuses.h"
#include "engine/widgets/text.h"
#include "ui/framework/base/game_ui.h"

std::pair<std::string, std::string> skillInfoLines(const sCharWorldSkill& skill, int grade) {
  std::string text = skill.skillDescription;
  // The cast drops the fraction instead of rounding, so a value of 12.9 is shown as 12.
  StrReplace_SNumber({fmt::format("{}", static_cast<int>(skill.valueAt(grade)))}, text);
  std::vector<std::string> pieces;
  StrSplit(text, pieces, "<br>");
  if (pieces.size() == 2) return {pieces[0], pieces[1]};
  return {text, {}};
}

void sChageSkillInfo::bind(CGameUI& screen, engine::Node* block) {
  bind(screen, "node_skill", "text_skill_name", "text_skill_info_1", "text_skill_info_2", block);
}

void sChageSkillInfo::bind(CGameUI& screen, std::string_view iconName, std::string_view nameText,
                           std::string_view info1Text, std::string_view info2Text, engine::Node* parent) {
  icon = screen.get(iconName, parent);
  name = screen.get<engine::Text>(nameText, parent);
  info1 = screen.get<engine::Text>(info1Text, parent);
  info2 = screen.get<engine::Text>(info2Text, parent);
}

void sChageSkillInfo::SetData(int grade, const sCharWorldSkill& skill) const {
  // An empty icon name is passed on as an empty string, since adding the ending would make the
  // file name ".png".
  CGameUI::setAddNodeSpriteFrame(skill.skillIcon.empty() ? "" : skill.skillIcon + ".png", icon);
  if (name) name->setText(skill.skillName);
  const auto [first, second] = skillInfoLines(skill, grade);
  if (info1) info1->setText(first);
  // A skill with a single line gives an empty second one, which wipes the text of the skill shown
  // before.
  if (info2) info2->setText(second);
}

void sChageSkillInfo::SetInit() const {
  // Only the children go; the icon node itself belongs to the layout and is filled again by a
  // later `SetData`.
  if (icon) icon->removeAllChildren();
  for (engine::Text* text : {name, info1, info2}) {
    if (text) text->setText("");
  }
}
