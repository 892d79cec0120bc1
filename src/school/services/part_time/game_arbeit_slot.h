#pragma once

#include <array>
#include <string>

#include "engine/scene/ref.h"
#include "ui/framework/base/game_ui.h"

namespace engine {
class LoadingBar;
class Text;
}  // namespace engine
class ArbeitEvent;
class GameArbeitManager;
class ReSkeletonAnimation;

/// One of the job board's six slots: locked until its level, empty, working its job, with its pay ready, or levelling
/// the job up. It keeps nothing between redraws but what it shows; the slot's record says all.
class GameArbeitSlot : public CGameUI {
 public:
  enum class Display { Rock = 0, Empty = 1, Ing = 2, Reward = 3, Lv = 4, LvEnd = 5 };

  void Start() override;
  void setVisible(bool visible) override;
  void clear() override;

  /// Binds the slot to its frame of the screen's layout.
  void SetParentNode(engine::Node* frame, int slot);
  void setOwner(GameArbeitManager* owner) { owner_ = owner; }
  /// Redraws from the slot's record, with the board's staff at this level.
  void SetSlotState(int npcLevel);
  void SetSlotInfo(const ArbeitEvent& job);
  void SetState(Display state);
  void SpainAniState();
  void RemoveSpine();
  /// Opens the job picker for this slot, as its button does.
  void chooseJob() { onButtonSelectArbeit(); }

  [[nodiscard]] Display display() const { return display_; }
  [[nodiscard]] int openLevel() const { return openLevel_; }
  [[nodiscard]] int slot() const { return slot_; }
  [[nodiscard]] engine::Node* frame() const { return frame_; }
  [[nodiscard]] ReSkeletonAnimation* animation() const;

 private:
  void StateRock();
  void StateEmpty();
  void StateIng();
  void StateReward();
  void StateLv();
  void StateLvEnd();
  void showJob(bool working);
  void SetHideAllNode();
  void SetHideAllOpenSlotBtn();
  void CreateSpine(const std::string& name);
  void onButtonReset();
  void SendReset();
  void SendLevelUp();
  void onButtonLevelUp();
  void onButtonReward();
  void onButtonCancel();
  void onButtonLvComplete();
  void onButtonLvAtOnce();
  void onButtonSelectArbeit();

  std::array<void (GameArbeitSlot::*)(), 6> handlers_{};
  int slot_ = 0;
  Display display_ = Display::Rock;
  int openLevel_ = 25;
  int jobId_ = 0;
  int level_ = 0;
  int remaining_ = 0;
  std::string spineName_;
  engine::Weak<ReSkeletonAnimation> spine_;
  GameArbeitManager* owner_ = nullptr;
  engine::Node* frame_ = nullptr;
  engine::Node* rock_ = nullptr;
  engine::Node* empty_ = nullptr;
  engine::Node* job_ = nullptr;
  engine::Node* jobImage_ = nullptr;
  engine::LoadingBar* timeBar_ = nullptr;
  engine::LoadingBar* levelUpBar_ = nullptr;
  engine::Text* time_ = nullptr;
  std::array<engine::Button*, 6> buttons_{};
};
