/*
 * Plays a scene as a queue of steps. SetScenarioFile() loads the queue, the timing and the end
 * action, then shows the first step; each touch of the next button calls NextAction(), and an
 * empty queue leads to onSkip(), which runs the end action and hides the player. A step changes
 * the portraits first and then the name and the dialogue. Subclasses can pass other queues to
 * showNext().
 */
#include "battle/screens/story/game_scenario_ui.h"

#include <fmt/format.h>

#include "battle/flow/events/game_action_manager.h"
#include "common/game_share.h"
#include "data/json_file.h"
#include "engine/skeleton/skeleton_node.h"
#include "fx/spine_cache.h"
#include "ui/framework/actions/motion_actions.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

constexpr std::array kHolderNames{"node_illust_left", "node_illust_center", "node_illust_right"};
constexpr float kMirrorSkew = 180;
constexpr float kScaleFromDegrees = 70;
constexpr float kScaleToDegrees = 90;

}  // namespace

sScenarioTable sScenarioTable::read(Reply step) {
  return {.charImg = step["charImg"].list<std::string>(),
          .charShake = step["charShake"].list<bool>(),
          .charDirection = step["charDirection"].list<bool>(),
          .charEmotion = step["charEmotion"].list<std::string>(),
          .charInOut = step["charInOut"].list<bool>(),
          .mainName = step["mainName"].as<std::string>(),
          .dialogue = step["dialogue"].list<std::string>()};
}

bool GameScenarioUI::init() {
  addCSS("ui/Public/Scenario/Scenario_base.csb");
  for (size_t slot = 0; slot < kPortraitCount; ++slot) {
    Node* holder = portraits_[slot].holder = get(kHolderNames[slot]);
    // The resting place that each step returns the portrait to, since a shake may be cut off
    // midway.
    if (holder) portraits_[slot].home = holder->position();
  }
  setText("text_name", "");
  SetTextOut({});
  addBtnFunc("button_next", &GameScenarioUI::NextAction);
  addBtnFunc("button_skip", &GameScenarioUI::onButtonSkip);
  addBtnFunc("button_area", [] {});
  setVisible(false);

  // A wide screen cuts off the top and the bottom of the design frame.
  const float inset = CGameShare::getInstancePtr()->GetLayerUIAdd_Y_Position();
  const auto raise = [this](std::initializer_list<const char*> names, float by) {
    for (const char* name : names) {
      if (Node* node = get(name)) node->setPositionY(node->position().y + by);
    }
  };
  // With an inset of 40, the dialogue box and its texts move up by 40, and the next and skip
  // labels move down by 40.
  raise({"bg_dialog", "text_name", "text_dialog_1", "text_dialog_2", "text_dialog_3"}, inset);
  raise({"text_next", "text_skip"}, -inset);
  return true;
}

void GameScenarioUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  TouchInit(visible);
}

// The script

void GameScenarioUI::SetScenarioFile(bool endsScenario, std::string_view file) {
  endsScenario_ = endsScenario;
  // The result is not needed: an unreadable file leaves an empty queue, so NextAction() ends the
  // scene at once and the layer is still told when endsScenario_ is set.
  LoadJson(fmt::format("stagedata/Scenario/{}.json", file));
  NextAction();
}

bool GameScenarioUI::LoadJson(std::string_view path) {
  Json::Value file;
  const bool readable = NJsonParse(file, path);
  // Runs even when the parse fails, so that the steps of an earlier scene are replaced rather than
  // played again.
  LoadScenario(file);
  endAction_ = Reply{file}["nextAction"].json();
  return readable;
}

void GameScenarioUI::LoadScenario(Reply file) {
  steps_ = readSteps(file["scene"]);
  timing_ = {.scaleTime = file["scaleTime"].as<float>(),
             .inScale = file["inScale"].as<float>(),
             .outScale = file["outScale"].as<float>(),
             .shakeTime = file["shakeTime"].as<float>(),
             .shakeX = file["shakeX"].as<float>(),
             .shakeCount = file["shakeCount"].as<int>()};
}

GameScenarioUI::StepQueue GameScenarioUI::readSteps(Reply steps) {
  StepQueue queue;
  for (const Reply step : steps) queue.push_back(sScenarioTable::read(step));
  return queue;
}

void GameScenarioUI::NextAction() {
  if (!showNext(steps_)) onSkip();
}

bool GameScenarioUI::showNext(StepQueue& queue) {
  if (queue.empty()) return false;
  // The step is passed by reference, so it may leave the queue only after it has been shown.
  RunScenarioScene(queue.front());
  queue.pop_front();
  return true;
}

void GameScenarioUI::onSkip() {
  // Taken out of the member before it runs, so a second call finds no action left to repeat.
  const Json::Value action = std::exchange(endAction_, {});
  GameActionManager::GuideRunGameAction(ownerLayer()->gameMode(), action);
  if (endsScenario_) ownerLayer()->EndSenario();
  setVisible(false);
}

// One step

void GameScenarioUI::RunScenarioScene(const sScenarioTable& step) {
  for (size_t slot = 0; slot < kPortraitCount; ++slot) {
    Portrait& portrait = portraits_[slot];
    if (!portrait.holder) continue;
    // What a hasty reader has cut short must not leave the portrait displaced.
    portrait.holder->stopAllActions();
    portrait.holder->setPosition(portrait.home);

    const auto covers = [slot](const auto& list) { return slot < list.size(); };
    // The picture comes first, because SetInOut() builds its animation name from the portrait's
    // name and needs the new skeleton.
    if (covers(step.charImg)) SetImg(portrait, step.charImg[slot]);
    if (covers(step.charDirection)) portrait.holder->setRotationSkew({0, step.charDirection[slot] ? 0 : kMirrorSkew});
    if (covers(step.charShake) && step.charShake[slot]) SetShike(portrait);
    if (covers(step.charInOut)) {
      // A portrait that the emotion list does not reach speaks without an emotion.
      SetInOut(portrait, step.charInOut[slot], covers(step.charEmotion) ? step.charEmotion[slot] : "");
    }
  }
  setText("text_name", step.mainName);
  SetTextOut(step.dialogue);
}

void GameScenarioUI::SetImg(Portrait& portrait, const std::string& name) const {
  // The same name in consecutive steps keeps the skeleton that is already there instead of
  // building it again.
  if (name == portrait.name) return;
  portrait.name = name;
  portrait.holder->removeAllChildren();
  if (name.empty()) return;
  const auto data = NSpineCache::getInstancePtr()->getData("character/card/" + name);
  if (!data) return;
  portrait.skeleton = portrait.holder->add<SkeletonNode>(data);
  portrait.skeleton->setAnimation(0, name + "_on", true);
  // A new portrait starts at the listener's size, from which SetInOut() can enlarge it if it
  // speaks.
  portrait.holder->setScale(timing_.inScale);
}

void GameScenarioUI::SetShike(const Portrait& portrait) const {
  portrait.holder->runAction(ShakeAction::create(timing_.shakeTime, Vec2{timing_.shakeX, 0}, timing_.shakeCount));
}

void GameScenarioUI::SetInOut(const Portrait& portrait, bool speaks, const std::string& emotion) const {
  if (!portrait.skeleton) return;
  const float scale = speaks ? timing_.outScale : timing_.inScale;
  // A portrait already at its target size is not scaled again, so one who keeps speaking stays
  // still. If a quick touch stopped the scaling halfway, the sizes differ and it starts anew from
  // there.
  if (portrait.holder->scaleY() != scale) {
    portrait.holder->runAction(ScaleToSin::create(timing_.scaleTime, kScaleFromDegrees, kScaleToDegrees, scale));
  }
  // A portrait named "hero" with the emotion "angry" plays "hero_on_angry" while speaking, but
  // "hero_off" while listening, where the emotion is dropped.
  std::string animation = portrait.name + (speaks ? "_on" : "_off");
  if (speaks && !emotion.empty()) animation += "_" + emotion;
  portrait.skeleton->setAnimation(0, animation, true);
}

void GameScenarioUI::SetTextOut(const std::vector<std::string>& lines) {
  // Goes through all three text nodes, so a dialogue of one line blanks the second and third. A
  // fourth line would not be shown.
  for (size_t line = 0; line < kLineCount; ++line) {
    setText(fmt::format("text_dialog_{}", line + 1), line < lines.size() ? lines[line] : "");
  }
}
