#pragma once

#include <initializer_list>
#include <optional>
#include <set>

#include "lobby/model/guide_lock.h"
#include "lobby/model/hud_guide.h"
#include "lobby/model/layer_guide.h"
#include "lobby/model/lobby_guide.h"
#include "registry/guide_type.h"

struct DataGuide;

/// Leads the player through the numbered chain of guides. A guide is in progress until its condition is met, then
/// waits for its reward to be claimed, which makes the next one current. Its script, when it has one, is a list of
/// steps, each of which opens a screen or points the finger at a button.
class GuideManager final : public LayerGuide, public LobbyGuide, public HudGuide {
 public:
  static GuideManager* getInstancePtr();

  /// The app then makes this the guide of the scene layers.
  void Init();
  /// Reads the number of the last completed guide from the account's settings.
  int LoadCompleteGuide();

  // The chain

  /// At login.
  void initNowGuide(int number);
  /// After a guide's reward has been claimed.
  void setNextGuide(int claimed);
  [[nodiscard]] int currentGuide() const override { return current_; }
  /// Null when the chain is over.
  [[nodiscard]] const DataGuide* currentRow() const;
  [[nodiscard]] std::optional<GuideType> getNowGuideDataType() const;
  [[nodiscard]] bool CheckGuideType(GuideType type) const { return getNowGuideDataType() == type; }
  [[nodiscard]] bool IsStageClearGuide(StageId stage) const override;
  [[nodiscard]] bool isNewPlayer() const override { return current_ == 1 && !done_ && step_ == 0; }

  // Locks

  [[nodiscard]] const sGuideLock& locks() const { return locks_; }
  [[nodiscard]] bool hasReached(int number) const { return current_ >= number; }
  [[nodiscard]] bool hasReached(Feature feature) const override;
  [[nodiscard]] bool isNpcOpen(SchoolNpc npc) const;

  // Completing

  /// Completes the guide if the player's state meets its condition. Whether it is done.
  bool checkGuide();
  /// The same, and tells the banner.
  void nowCheckGuide();
  /// The player has just done something of this type, or of each of these. Only a guide about it takes notice.
  void runGuide(GuideType type);
  void runGuide(std::initializer_list<GuideType> types);
  [[nodiscard]] bool isGuideDone() const override { return done_; }
  /// Whether the guide has yet to lead the player back out of the screen in which it ends.
  [[nodiscard]] bool clearsFocus() const;

  // Steps

  void initGuideProcess() override;
  /// From here on the finger may point.
  void startRunning() { running_ = true; }
  [[nodiscard]] bool isGuideRunning() const override { return running_; }
  [[nodiscard]] int step() const { return step_; }
  [[nodiscard]] int getGuideProcessSize() const { return steps().size(); }
  [[nodiscard]] bool IsProcessMax() const { return step_ >= getGuideProcessSize(); }
  [[nodiscard]] bool areStepsUsedUp() const override { return IsProcessMax(); }
  [[nodiscard]] bool hasStepToRun() const override;
  /// Runs the present step, without ending it. A failed one is tried once more and then skipped; false while it is
  /// too early for either.
  bool RunGuideProcess(GameMode* mode) override;
  /// Ends the step, unless the guide has moved on meanwhile.
  void checkGuideProcess(int guide, int step);
  void checkCurrentStep() override { checkGuideProcess(current_, step_); }
  void passProcess(int count);
  void checkProcess() override;
  bool isCheckGuideProcessPass(int tag, std::string_view action) override;

  void setGuideClickEvent(engine::Node* target) override;
  void onAttachGuideButton(engine::Node* button) override;
  void setErrorProcess() override;
  void clearErrorProcess() override { failedStep_.reset(); }
  [[nodiscard]] bool hasErrorProcess() const override { return failedStep_.has_value(); }

 private:
  GuideManager() = default;

  [[nodiscard]] Reply steps() const { return Reply{script_}["GUIDE"]; }
  /// A guide without a script leaves the last one loaded.
  void checkGuideProcessParser();
  void guideComplete();
  void storeCompleted(int number);
  void clearFocusOnce();

  sGuideLock locks_;
  int current_ = 1;
  int lastCompleted_ = 0;
  bool done_ = false;           ///< The condition is met and the reward not yet claimed.
  std::set<int> focusCleared_;  ///< Guides that have led the player back out.

  Json::Value script_;
  int step_ = 0;
  bool running_ = false;
  bool moreSteps_ = false;  ///< The next step is to run by itself.
  std::optional<int> failedStep_;
  int failures_ = 0;  ///< Of that step, in a row.
  int64_t lastStepTime_ = 0;
};

[[nodiscard]] inline GuideManager& guideManager() {
  return *GuideManager::getInstancePtr();
}
