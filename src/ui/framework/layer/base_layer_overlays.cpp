// What the scene layer lays over its screens: the tooltip, story scenes and battle tutorials.

#include "events/layer_event_mgr.h"
#include "player/game_db_mgr.h"
#include "registry/hud_mode.h"
#include "ui/framework/base/game_ui.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/layer/layer_hooks.h"

using namespace engine;

namespace {

// Does nothing if the screen exists or no factory was registered. `screen` is a weak reference, so
// `made` holds the new screen until the tier has taken it as a child.
void createOnce(Weak<CGameUI>& screen, const LayerHooks::ScreenFactory& factory, BaseLayer& layer) {
  if (screen || !factory) return;
  const Ref<CGameUI> made = factory(&layer);
  layer.AddUIMsgPopup(made);
  screen = made;
}

template <class Interface>
Interface* as(CGameUI* screen) {
  // The interfaces are a second base, unrelated to `CGameUI`, so only a dynamic cast can cross
  // over. A null screen, or one without the interface, gives null.
  return dynamic_cast<Interface*>(screen);
}

bool isPlayedStageCleared() {
  // Refers to the stage that `onStartStage` stored as `playStage`.
  const DataChapter& chapter = NGameDbMgr::getInstancePtr()->chapter;
  return chapter.clearOf(chapter.playStage).cleared;
}

}  // namespace

// The tooltip

void BaseLayer::CreateToolTip() {
  createOnce(toolTip_, layerHooks().toolTip, *this);
  // The scenario player is made along with the tooltip, so it is ready before the first story
  // event.
  createOnce(scenario_, layerHooks().scenario, *this);
}

CGameUI* BaseLayer::toolTip() const {
  return toolTip_;
}

void BaseLayer::ClearToolTip() {
  if (toolTip_) toolTip_->removeFromParent();
  if (scenario_) scenario_->removeFromParent();
}

// Moves the tooltip and hands it back for the caller to fill. Null means that there is none, and
// the callers then do nothing.
LayerToolTip* BaseLayer::toolTipAt(Vec2 point) const {
  auto* tip = as<LayerToolTip>(toolTip_);
  if (tip) tip->SetToolTipPos(point);
  return tip;
}

void BaseLayer::SetItemToolTip(GameItem* card, Vec2 point) {
  // Tested before `toolTipAt`, which would otherwise move a tooltip that is already showing
  // something else.
  if (!card) return;
  if (LayerToolTip* tip = toolTipAt(point)) tip->SetItemToolTip(card);
}

void BaseLayer::SetSkillToolTip(const DataSkill* skill, int level, Vec2 point) {
  if (!skill) return;
  if (LayerToolTip* tip = toolTipAt(point)) tip->SetSkillToolTip(*skill, level);
}

void BaseLayer::SetPassiveToolTip(const DataPassive* passive, int level, Vec2 point) {
  if (!passive) return;
  if (LayerToolTip* tip = toolTipAt(point)) tip->SetPassiveToolTip(*passive, level);
}

void BaseLayer::SetTeamSkillToolTip(const DataTeamSkill* skill, int level, Vec2 point) {
  if (!skill) return;
  if (LayerToolTip* tip = toolTipAt(point)) tip->SetTeamSkillToolTip(*skill, level);
}

void BaseLayer::SetWorldAffectToolTip(WorldAffectType bonus, float value, Vec2 point) {
  if (LayerToolTip* tip = toolTipAt(point)) tip->SetWorldSkillToolTip(bonus, value);
}

void BaseLayer::SetToolTip(std::string_view text, Vec2 point, float seconds) {
  if (text.empty()) return;
  if (LayerToolTip* tip = toolTipAt(point)) tip->SetToolTip(text, seconds);
}

void BaseLayer::HideToolTip() {
  // Stops the timer first, so that it cannot run out later and hide a tooltip opened in the
  // meantime.
  ResumeToolTip();
  if (auto* tip = as<LayerToolTip>(toolTip_)) tip->onHide();
}

void BaseLayer::ResumeToolTip() {
  if (auto* tip = as<LayerToolTip>(toolTip_)) tip->onResume();
}

// Story scenes and tutorials

void BaseLayer::setGameMode(LayerMode* mode) {
  // Null clears both pointers. From then on `playManager` gives null and changes of the play state
  // are ignored.
  layerMode_ = mode;
  gameMode_ = mode ? mode->layerGameMode() : nullptr;
}

LayerPlayManager* BaseLayer::playManager() const {
  return layerMode_ ? layerMode_->layerPlayManager() : nullptr;
}

void BaseLayer::setPlayState(eGame_Play_Type state) {
  // Without a battle this does nothing, which lets the story methods below serve the lobby and the
  // battles alike.
  if (LayerPlayManager* battle = playManager()) battle->ChagneState(state);
}

void BaseLayer::SetSenario(bool endsScenario, std::string_view file) {
  auto* player = as<LayerScenario>(scenario_);
  if (!player) return;
  scenario_->setVisible(true);
  player->SetScenarioFile(endsScenario, file);
  // The guide's overlay is taken away, so that it does not lie over the scene.
  OffBlackLayerUI();
}

void BaseLayer::onStageSenario(std::string_view file, bool forced) {
  // Without a player nothing would end the scene, and the battle would wait for ever.
  if (!scenario_) return EndSenario();
  // An unforced scene hides the HUD when no battle runs, and is skipped in a battle whose stage is
  // already cleared. A forced one plays in either case and leaves the HUD alone.
  if (!forced) {
    if (!playManager()) {
      setLobbyHudMode(eHudMode::Hidden);
    } else if (isPlayedStageCleared()) {
      // The same state that `EndSenario` sets, so the battle goes on as if the scene had been
      // played.
      return setPlayState(eGame_Play_Type::EndScenario);
    }
  }
  setPlayState(eGame_Play_Type::Scenario);
  SetSenario(true, file);
}

bool BaseLayer::ScenarioBackClink() {
  // False means that no scene was showing and nothing was ended.
  if (!scenario_ || !scenario_->isVisible()) return false;
  EndSenario();
  return true;
}

void BaseLayer::EndSenario() {
  setPlayState(eGame_Play_Type::EndScenario);
  // Where there is a lobby HUD, the guide checks its current step before the event asks for the
  // next one, and the HUD hidden by `onStageSenario` returns.
  if (GetLobbyHudUI()) {
    if (LayerGuide* guide = layerHooks().guide) guide->checkCurrentStep();
    LayerEventMgr::RunLayerEvent(EventId::GuideRunNextStep);
    setLobbyHudMode(eHudMode::School);
  }
  // Hidden rather than removed, so the same player can show the next scene.
  if (scenario_) scenario_->setVisible(false);
}

void BaseLayer::SetStageTutoUI(std::string_view file) {
  // Made at the first tutorial and reused after that. If no player can be had, the tutorial ends
  // at once, so the battle does not stay in its tutorial state.
  createOnce(tutorial_, layerHooks().tutorial, *this);
  auto* player = as<LayerTutorial>(tutorial_);
  if (!player) return EndTuto();
  // Shown first: a file without a first talk hides the player again at once.
  tutorial_->setVisible(true);
  player->SetTutoFile(file);
}

void BaseLayer::onStageTuto(std::string_view file) {
  // Has to come before `SetStageTutoUI`, which may end the tutorial at once. In the other order
  // `Tuto` would overwrite the `TutoRun` set by `EndTuto`.
  setPlayState(eGame_Play_Type::Tuto);
  SetStageTutoUI(file);
}

void BaseLayer::TutoFieldTouchEnded() {
  if (auto* player = as<LayerTutorial>(tutorial_)) player->onFieldTouchEnded();
}

void BaseLayer::EndTuto() {
  setPlayState(eGame_Play_Type::TutoRun);
}
