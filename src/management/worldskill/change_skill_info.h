#pragma once

#include <string>
#include <string_view>
#include <utility>

class CGameUI;
struct sCharWorldSkill;
namespace engine {
class Node;
class Text;
}  // namespace engine

/// A world skill's info text at a grade: its "<s0>" filled with the value cut to a whole number, and split at its one
/// "<br>" into two lines. With no "<br>", or more than one, the whole text is the first line.
[[nodiscard]] std::pair<std::string, std::string> skillInfoLines(const sCharWorldSkill& skill, int grade);

/// Shows one world skill: its icon, name and two info lines, in nodes of someone else's layout.
struct sChageSkillInfo {
  /// Binds "node_skill", "text_skill_name", "text_skill_info_1" and "text_skill_info_2" below `block`.
  void bind(CGameUI& screen, engine::Node* block);
  /// Binds four nodes of any names.
  void bind(CGameUI& screen, std::string_view icon, std::string_view name, std::string_view info1,
            std::string_view info2, engine::Node* parent = nullptr);

  void SetData(int grade, const sCharWorldSkill& skill) const;
  void SetInit() const;

  engine::Node* icon = nullptr;
  engine::Text* name = nullptr;
  engine::Text* info1 = nullptr;
  engine::Text* info2 = nullptr;
};
