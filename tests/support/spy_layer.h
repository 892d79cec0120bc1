#pragma once

#include <string>
#include <vector>

#include "platform/activity.h"
#include "registry/hud_mode.h"
#include "ui/framework/base/game_ui.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/layer/layer_hooks.h"

/// A scene layer that stands in for the lobby or a battle, and notes what is asked of it.
class SpyLayer : public BaseLayer, public LayerPlayManager {
 public:
  bool isBattle = false;
  std::vector<eGame_Play_Type> playStates;

  CGameUI* hud = nullptr;
  std::vector<eHudMode> hudModes;
  std::vector<PopupId> history;

  CGameUI* GetPopupUI(PopupId id, bool /*hidePrevious*/, bool /*keepNextClose*/) override {
    history.push_back(id);
    return nullptr;
  }
  CGameUI* GetNpcPopupUI(PopupId id, bool hidePrevious) override { return GetPopupUI(id, hidePrevious, false); }
  void BackHistoryClose() override { history.pop_back(); }
  [[nodiscard]] PopupId GetLastHistory() const override { return history.empty() ? kNoHistory : history.back(); }
  [[nodiscard]] CGameUI* GetLobbyHudUI() const override { return hud; }

 private:
  [[nodiscard]] LayerPlayManager* playManager() const override {
    return isBattle ? const_cast<SpyLayer*>(this) : nullptr;
  }
  [[nodiscard]] bool hasOpenPopup() const override { return !history.empty(); }
  void setLobbyHudMode(eHudMode mode) override { hudModes.push_back(mode); }
  void ChagneState(eGame_Play_Type state) override { playStates.push_back(state); }
  [[nodiscard]] bool isStageManager() const override { return true; }
};

/// The guide of the layers for as long as it lives. It is always in the middle of its steps.
class SpyGuide : public LayerGuide {
 public:
  SpyGuide() { layerHooks().guide = this; }
  ~SpyGuide() { layerHooks().guide = nullptr; }

  bool failed = false;
  engine::Node* awaitedClick = nullptr;
  int stepsEnded = 0;

 private:
  [[nodiscard]] bool isGuideRunning() const override { return true; }
  [[nodiscard]] bool isGuideDone() const override { return false; }
  [[nodiscard]] bool areStepsUsedUp() const override { return false; }
  void setErrorProcess() override { failed = true; }
  void clearErrorProcess() override { failed = false; }
  [[nodiscard]] bool hasErrorProcess() const override { return failed; }
  void setGuideClickEvent(engine::Node* target) override { awaitedClick = target; }
  void checkCurrentStep() override { ++stepsEnded; }
  void initGuideProcess() override {}
  void onAttachGuideButton(engine::Node* /*button*/) override { ++stepsEnded; }
};

/// A host that only notes the names of the methods that are called.
class SpyActivity : public Activity {
 public:
  std::vector<std::string> calls;

 private:
  void onCall(std::string_view method, const Arguments& /*arguments*/) override { calls.emplace_back(method); }
};
