/*
 * Shows a dark sheet with a skill's name and description, driven by `SkillBlackLayerStep` events.
 * A picked skill fills the labels, a drag fades the sheet in, and a release fades it out and then
 * hides it. The fades run on `root_`, while visibility is switched on the layer itself.
 */
#include "battle/screens/hud/game_skill_black_layer.h"

#include "battle/flow/stage/stage_touch_control.h"
#include "battle/screens/layers/game_layer.h"
#include "common/game_share.h"
#include "common/util/text.h"
#include "data/normal_data_mgr.h"
#include "data/records/skills.h"
#include "engine/actions/actions.h"

using namespace engine;

namespace {

constexpr uint8_t kDarkOpacity = 210;
constexpr float kFadeInSeconds = 0.15f;
constexpr float kFadeOutSeconds = 0.6f;
constexpr float kOverscan = 1.01f;

}  // namespace

bool GameSkillBlackLayer::init() {
  root_ = addCSS("ui/Stage/Stage_skill_ready_blacklayer.csb");
  scheduleUpdate();
  return true;
}

void GameSkillBlackLayer::UiEvent() {
  onEvent(EventId::SkillBlackLayerStep, &GameSkillBlackLayer::onStep);
}

void GameSkillBlackLayer::update(float /*dt*/) {
  const auto* stage = dynamic_cast<GameLayer*>(ownerLayer());
  if (!stage) return;
  const Node& camera = stage->worldNode();
  // The layer hangs below the world node, so dividing by that node's scale cancels it. Take a back
  // scale of 1, no close-up, and a camera at scale 1.125 and x 40: the scale becomes 1 / 1.125 *
  // 1.01, about 0.898, and x about -35.9. On screen that is 40 - 1.125 * 35.9, close to 0.
  const float scale = CGameShare::getInstancePtr()->GetLayerBackScale() / camera.scaleX() * kOverscan;
  setScale(scale);
  setPositionX(-scale * camera.position().x);
}

void GameSkillBlackLayer::onStep(BlackLayerStep step, std::optional<uint32_t> skillId) {
  switch (step) {
    case BlackLayerStep::SkillPicked: showSkill(skillId.value_or(0)); break;
    case BlackLayerStep::Dragging:
      setVisible(true);
      // A fade-out from the last release may still be running, and its final call would hide the
      // layer in the middle of this drag.
      root_->stopAllActions();
      root_->setOpacity(0);
      root_->runAction(act::fadeTo(kFadeInSeconds, kDarkOpacity));
      break;
    case BlackLayerStep::Released:
      root_->stopAllActions();
      root_->runAction(act::sequence({act::fadeOut(kFadeOutSeconds), act::call([this] { setVisible(false); })}));
      break;
    case BlackLayerStep::FighterPicked:
      setText("text_skill_name", "");
      showLines("", "");
      break;
  }
}

void GameSkillBlackLayer::showSkill(uint32_t skillId) {
  const auto* skill = gameTables().probe<DataSkill>(skillId);
  if (!skill) return;
  setText("text_skill_name", skill->skillName);
  SetDesc(skill->descTemplate);
}

void GameSkillBlackLayer::SetDesc(std::string_view description) {
  std::vector<std::string> lines;
  StrSplit(description, lines, "<br>");
  // Without a break the second label is emptied, so that no line of an earlier skill stays below
  // the new one.
  if (lines.size() == 1) showLines(lines[0], "");
  if (lines.size() == 2) showLines(lines[0], lines[1]);
}

void GameSkillBlackLayer::showLines(std::string_view first, std::string_view second) {
  setText("text_skill_info_text_line_1", first);
  setText("text_skill_info_text_line_2", second);
}
