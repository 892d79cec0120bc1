#pragma once

#include <vector>

#include "ui/framework/popups/game_popup.h"

namespace engine {
class CheckBox;
class Slider;
}  // namespace engine

/// The options, in the lobby and in a paused battle: volumes, notifications and the account.
///
/// A volume takes effect at once, and stays so even when the popup is left without saving. The notifications change
/// only on saving.
class GamePlayerOption : public GamePopup {
 public:
  bool init() override;
  void UiEvent() override;
  void setVisible(bool visible) override;
  /// Offers to save what has changed.
  bool BackClinkQuestion() override;

 private:
  /// A slider, and the volume of `NGameOptionMgr` that it sets.
  struct Volume {
    void show(int percent) const;
    void apply(int percent) const;

    engine::Slider* slider = nullptr;
    engine::Text* number = nullptr;
    float* value = nullptr;
  };

  struct Switch {
    void show(bool on) const;

    engine::CheckBox* box = nullptr;
    engine::Node* onText = nullptr;
  };

  [[nodiscard]] Volume bindVolume(std::string_view slider, std::string_view number, float& value);
  void bindSwitches();

  void refresh();
  void SetVolume();
  void SetCheckBox();
  void SetAccountInfo();

  void onReset();
  void onComplete(engine::Widget* sender);
  void onGoogleLink();
  void onLogOut();
  static void onGameGoogleLink();
  static void onGameLogOut();

  [[nodiscard]] std::vector<int> shownOptions() const;
  void GameOptionSave();
  void SavePopupClose();
  void DontSavePopupClose();

  Volume music_;
  Volume effects_;
  std::vector<Switch> switches_;
};
