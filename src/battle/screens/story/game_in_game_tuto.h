#pragma once

#include <optional>
#include <string>

#include "battle/screens/story/game_scenario_ui.h"

enum class PlayerCommand : uint32_t;

/// The effect that shows the player where to touch.
struct TutoEffect {
  /// Reads [name, x, y, unused, target].
  void Passing(Reply row);

  std::string name;
  engine::Vec2 position;  ///< For the target "uiTag", x is the tag of a node.
  std::string target;     ///< "uiTag", "ui", or anything else for the field.
};

/// Teaches one command in a halted battle (docs/stories.md): a talk, a wait for that command alone, and a second talk.
class GameInGameTuto : public GameScenarioUI, public LayerTutorial {
 public:
  bool init() override;
  void clear() override;

  /// A file that cannot be read lets the battle go on at once.
  void SetTutoFile(std::string_view file) override;
  bool LoadJson(std::string_view path) override;
  void NextAction() override;

  /// The fighters' command filter while the tutorial lasts.
  bool IsRunTutoEvent(PlayerCommand command);
  /// A touch on the field that has not given the awaited command, a tap or a wrong drag, shows the last line of the
  /// first talk again, which says what to do.
  void onFieldTouchEnded() override;

 private:
  void onButtonSkip() override {}
  static void onAllCharIdle();
  static void onSkillReady();
  /// After the first talk, and after the second.
  void onGame();
  void onEnd();
  void onTutoEffect();
  void remind();

  PlayerCommand awaited_{};
  bool commandGiven_ = false;
  /// Between the first talk and the awaited command, while nothing is said.
  bool waiting_ = false;
  /// The first talk's last line, which says what to do.
  std::optional<sScenarioTable> reminder_;
  StepQueue secondSteps_;
  TutoEffect focus_;
  EffectHandle focusEffect_;
};
