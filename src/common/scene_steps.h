#pragma once

#include <concepts>

// The start-up scenes are step machines that take one step a frame. A step that waits for an answer sets `Idle`, and
// the answer sets the next step through `SceneControl::setStep`.

enum class TitleStep {
  Settle = 0,
  RequestVersion = 1,
  AskPermissions = 2,
  ShowLogos = 3,
  AwaitAnalyticsUser = 4,
  ShowTerms = 5,
  AwaitAnalyticsInit = 6,
  ApplyVersion = 7,
  Idle = 8,
};

enum class LoginStep {
  Settle = 0,
  LoadGameData = 1,
  AwaitPromotion = 2,
  ShowTouchToStart = 3,
  SignIn = 4,
  ShowJoin = 5,
  ShowNickname = 6,
  ShowStart = 7,
  Idle = 9,
};

/// The relogin scene goes from `Settle` straight to `FirstWave`.
enum class LoadingStep {
  Settle = 0,
  CreateShaders = 1,
  StartWorker = 2,
  AwaitWorker = 3,
  FinishLoading = 4,
  Loaded = 5,
  FirstWave = 6,
  SecondWave = 7,
  ThirdWave = 8,
  FourthWave = 9,
  Idle = 10,
  Leave = 11,
};

/// A step of any of the scenes.
struct SceneStep {
  template <class Step>
  requires std::same_as<Step, TitleStep> || std::same_as<Step, LoginStep> || std::same_as<Step, LoadingStep>
  constexpr SceneStep(Step step) : number(static_cast<int>(step)) {}

  bool operator==(const SceneStep&) const = default;

  int number;
};
