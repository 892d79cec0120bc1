/*
 * Binds a layout slot to a fighter: SetButton() finds the nodes and attaches the touch handlers,
 * and SetPlayer() then fills in the pictures, level and grade. Lookups pass slot_, because each
 * slot uses the same node names, so SetButton() has to come first.
 */
#include "battle/screens/widgets/fighter_button.h"

#include <fmt/format.h>

#include "battle/actors/fighter/character.h"
#include "battle/screens/widgets/attribute_picture.h"
#include "data/records/skills.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/widgets/button.h"

using namespace engine;

namespace {

constexpr float kIconScale = 0.7f;

}

void FighterButton::SetButton(Node& slot) {
  slot_ = &slot;
  portrait_ = addBtnFunc("char_empty", &FighterButton::onPortraitTouch, slot_, false);
  skill_.button = addBtnFunc("skill_empty_1", &FighterButton::onSkillTouch, slot_, false);
  // The touch that picks a fighter goes on to drag over the field.
  for (Button* button : {portrait_, skill_.button}) {
    if (button) button->setSwallowTouches(false);
  }
  showKnockedOut(false);
}

void FighterButton::SetPlayer(Character& fighter) {
  if (portrait_) SetButtonImg(*portrait_, fighter.row().icon);
  // The skill is kept only when the slot has a skill button, so a skill that is set implies a
  // button that can be dereferenced below.
  skill_.skill = skill_.button ? fighter.skill(kFirstSkillSlot) : nullptr;
  if (skill_.skill) {
    SetButtonImg(*skill_.button, skill_.skill->skillIcon);
    skill_.InitEffect();
  }
  setText("num_level", fmt::format("Lv.{}", fighter.level()), slot_);
  setText("num_grade", fighter.grade(), slot_);
  setNodeVisible("node_grade", true, slot_);
  setAddNodeSpriteFrame(attributePicture(fighter.attackData.attribute()), get("node_char_attribute", slot_));
}

void FighterButton::showKnockedOut(bool knockedOut) {
  setNodeVisible("icon_dead", knockedOut, slot_);
  setNodeVisible("black_layer", knockedOut, slot_);
}

void FighterButton::addToButton(Node& button, Node* picture) {
  // A child's position is measured in the button's own space, so the centre comes from its size
  // and not from its position.
  picture->setPosition(button.contentSize().center());
  picture->setScale(kIconScale);
  button.addChild(picture);
}

void FighterButton::SetButtonImg(Node& button, const std::string& name) {
  const SpriteFramePtr frame = SpriteFrameCache::instance().tryFrame(name + ".png");
  if (frame) addToButton(button, make<Sprite>(frame));
}
