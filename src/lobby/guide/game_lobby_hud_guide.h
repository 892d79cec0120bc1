#pragma once

#include "lobby/hud/hud_piece.h"

class ReSkeletonAnimation;

/// The banner that shows the present guide at the school, with a button to follow it or to claim its reward.
class GameLobbyHudGuide : public HudPiece {
 public:
  void UiEvent() override;
  void clear() override;

  /// Takes over the part of the HUD's layout that holds the banner.
  void SetParentNode(engine::Node* root);
  void setGuideUI(bool completed);

 private:
  void setGrideCondition(bool completed);
  void guideRefresh(bool completed);
  void guideShow(bool show);
  void guideStartEffect();
  void onReward();
  void guideLink();

  engine::Node* root_ = nullptr;
  engine::Button* reward_ = nullptr;
  engine::Button* link_ = nullptr;
  engine::Weak<ReSkeletonAnimation> rewardGlow_;
  bool show_ = true;
};
