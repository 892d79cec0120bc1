#include "cards/widgets/info/game_info_skill_btn.h"

#include <fmt/format.h>

#include "data/records/skills.h"
#include "engine/widgets/button.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

/// A held icon darkens a little, so that the finger sees it taken without losing it.
constexpr Color kHeldTint{200, 200, 200};

}  // namespace

bool GameInfoSkillBtn::init() {
  loadButton("ui/Public/Character_button_Skill.csb", "Character_button_Skill");
  return true;
}

void GameInfoSkillBtn::SetSkill(const DataSkill* skill) {
  skill_ = skill;
  passive_ = nullptr;
  showIcon(skill ? skill->skillIcon : "");
}

void GameInfoSkillBtn::SetSkillPassive(const DataPassive* passive) {
  skill_ = nullptr;
  passive_ = passive;
  showIcon(passive ? passive->icon : "");
}

void GameInfoSkillBtn::showIcon(std::string_view icon) {
  ImageView& picture = button().normalImage();
  const bool shown = !icon.empty() && picture.loadPicture(fmt::format("{}.png", icon));
  picture.setVisible(shown);
  // The layout has no pressed picture: a held button shows its own icon, darkened, in place of nothing.
  ImageView& held = button().pressedImage();
  const bool heldNow = held.isVisible();
  held.copyLook(picture);
  if (!shown) held.setFrame(nullptr);
  held.setColor(kHeldTint);
  held.setVisible(heldNow);
  setNodeVisible("skill_lock", !shown);
}

void GameInfoSkillBtn::onSelect(Widget* sender, TouchPhase phase) {
  if ((!skill_ && !passive_) || phase == TouchPhase::Moved) return;
  if (phase != TouchPhase::Began) {
    ownerLayer()->HideToolTip();
  } else if (skill_) {
    ownerLayer()->SetSkillToolTip(skill_, level_, sender->touchBeganPosition());
  } else {
    ownerLayer()->SetPassiveToolTip(passive_, level_, sender->touchBeganPosition());
  }
}
