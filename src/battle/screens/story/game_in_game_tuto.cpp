/*
 * Runs a tutorial in three phases on top of the scenario player. SetTutoFile() idles the living
 * fighters and loads the file, and NextAction() plays the first talk until onGame() starts the
 * wait. The command filter set by LoadJson() then receives the player's commands; the awaited one
 * sets commandGiven_, which turns NextAction() to the second talk, and its end leads to onEnd().
 */
#include "battle/screens/story/game_in_game_tuto.h"

#include <fmt/format.h>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "common/node_search.h"
#include "data/json_file.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

constexpr float kOneFrame = 1.f / 60;
/// Long enough in play that an enemy who has just come in can be targeted.
constexpr float kSettledClock = 100;

CharacterManager& fighters() {
  return *CharacterManager::getInstancePtr();
}

}  // namespace

void TutoEffect::Passing(Reply row) {
  row.readInto(name, position.x, position.y);
  target = row[4].as<std::string>();
}

bool GameInGameTuto::init() {
  if (!GameScenarioUI::init()) return false;
  setVisible(true);
  setNodeVisible("button_skip", false);
  setNodeVisible("text_skip", false);
  return true;
}

void GameInGameTuto::clear() {
  GameScenarioUI::clear();
  RemoveEffect(focusEffect_);
}

void GameInGameTuto::SetTutoFile(std::string_view file) {
  RemoveEffect(focusEffect_);
  onAllCharIdle();
  if (LoadJson(fmt::format("jsondata/StageTuto/{}.json", file))) {
    NextAction();
  } else {
    onEnd();
  }
}

bool GameInGameTuto::LoadJson(std::string_view path) {
  // Reset before the parse, so that a file that fails to load does not inherit the progress of the
  // last one.
  commandGiven_ = false;
  waiting_ = false;
  Json::Value json;
  if (!NJsonParse(json, path)) return false;

  const Reply file{json};
  LoadScenario(file);
  // Copied now because showing a step removes it from the queue. Without a first talk there is no
  // reminder, and remind() does nothing.
  reminder_ = steps_.empty() ? std::nullopt : std::optional{steps_.back()};
  secondSteps_ = readSteps(file["scene_2"]);
  awaited_ = file["CheckEvent"].as<PlayerCommand>();
  focus_.Passing(file["Effect"]);
  fighters().commandFilter = [self = Weak{this}](PlayerCommand command) {
    // Once the tutorial object is gone, the filter lets every command through.
    return !self || self->IsRunTutoEvent(command);
  };
  if (awaited_ == PlayerCommand::Skill || awaited_ == PlayerCommand::MoveSkill) onSkillReady();
  return true;
}

void GameInGameTuto::NextAction() {
  if (showNext(commandGiven_ ? secondSteps_ : steps_)) return;
  commandGiven_ ? onEnd() : onGame();
}

bool GameInGameTuto::IsRunTutoEvent(PlayerCommand command) {
  // Any other command is refused and changes nothing. For the awaited one, commandGiven_ must be
  // set before NextAction(), which picks its queue by it.
  if (command != awaited_) return false;
  waiting_ = false;
  commandGiven_ = true;
  setVisible(true);
  NextAction();
  RemoveEffect(focusEffect_);
  return true;
}

void GameInGameTuto::onFieldTouchEnded() {
  remind();
}

void GameInGameTuto::remind() {
  // Touches during a talk are ignored here, so the reminder is queued once for each wait. When it
  // has been read, NextAction() finds the queue empty and onGame() starts the wait again.
  if (!waiting_ || !reminder_) return;
  waiting_ = false;
  RemoveEffect(focusEffect_);
  steps_.push_back(*reminder_);
  setVisible(true);
  NextAction();
}

void GameInGameTuto::onAllCharIdle() {
  for (const FighterSide side : {FighterSide::Player, FighterSide::Enemy}) {
    for (Character* fighter : fighters().team(side)) {
      if (fighter->isDead()) continue;
      fighter->ani().KeySetAnimation("char_idle", true);
      fighter->ani().clock = kSettledClock;
      fighter->ai().CmdIdle(true);
    }
  }
}

void GameInGameTuto::onSkillReady() {
  for (Character* fighter : fighters().players()) {
    if (!fighter->NotSearch()) fighter->ai().InitSkillCoolTime(kFirstSkillSlot);
  }
}

void GameInGameTuto::onGame() {
  // One step, so that the fighters can take the awaited command.
  fighters().updateGate = true;
  fighters().globalGhost = false;
  fighters().update(kOneFrame);
  fighters().updateGate = false;
  setVisible(false);
  onTutoEffect();
  waiting_ = true;
}

// For "uiTag" with x 17, the effect goes to the centre of the node tagged 17, converted into the
// tier's space. If no node has that tag, the row's x and y are used as they are.
void GameInGameTuto::onTutoEffect() {
  const bool byTag = focus_.target == "uiTag";
  Node* parent = ownerLayer()->tier(byTag || focus_.target == "ui" ? LayerTier::Ui : LayerTier::EffectFront);
  if (!parent) return;
  Vec2 position = focus_.position;
  if (const Node* tagged = byTag ? getChildByTag_Tarvo(static_cast<int>(position.x), ownerLayer()) : nullptr) {
    position = parent->toLocal(tagged->toWorld(tagged->contentSize().center()));
  }
  focusEffect_ = NEffectMgr::getInstancePtr()->CreateUIEffectAuto(focus_.name, parent, position);
}

void GameInGameTuto::onEnd() {
  setVisible(false);
  ownerLayer()->EndTuto();
  fighters().commandFilter = nullptr;
}
