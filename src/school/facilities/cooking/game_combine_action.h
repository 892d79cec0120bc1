#pragma once

#include <cstdint>
#include <string>

#include "ui/framework/lobby/lobby_roles.h"
#include "ui/framework/popups/game_popup.h"

class ReSkeletonAnimation;
struct DataConsumeItem;

/// Presents what was just made: an effect plays, then the result shows over a looping animation until OK.
class GameCombineAction : public GamePopup, public LobbyCombinePopup {
 public:
  void Start() override;
  void setVisible(bool visible) override;
  bool onTouchBegan(const engine::Touch& touch) override;

  void SetMakeItem(uint32_t /*item*/) override {}

  virtual void Clear() { ClearSpine(); }
  virtual void ClearSpine();
  virtual void OnStartAction();
  virtual void EffectComplete();

  [[nodiscard]] bool showsResult() const;
  [[nodiscard]] ReSkeletonAnimation* effect() const;

 protected:
  void onOk();

  engine::Node* root_ = nullptr;
  engine::Node* result_ = nullptr;
  engine::Node* effectHolder_ = nullptr;
  std::string effectName_;
  std::string loopName_;
  engine::Weak<ReSkeletonAnimation> effect_;
  const DataConsumeItem* item_ = nullptr;
};

/// The cafeteria's dish.
class GameCombineActionFood final : public GameCombineAction {
 public:
  bool init() override;
  void SetMakeItem(uint32_t food) override;
};

/// Nothing opens it: the jeweller tells of a new jewel by a message.
class GameCombineActionJewel final : public GameCombineAction {
 public:
  bool init() override;
};
