#pragma once

#include "ui/framework/base/game_ui.h"

class PostBackStreetDetailRecon;

/// What a scout saw of a back street: its level, ability and place, its three lines counted by rock, scissors and
/// paper with their battle points, and the rewards that it holds.
class GamePostDetailBackStreetReconData : public CGameUI {
 public:
  static constexpr engine::Size kSize{560, 580};

  bool init() override;
  /// Hiding drops the gang's figure.
  void setVisible(bool visible) override;

  void setPostData(const PostBackStreetDetailRecon& report);

 private:
  void SetBackStreetInfo(const PostBackStreetDetailRecon& report);
  void SetBackStreetDeckInfo(const PostBackStreetDetailRecon& report, int line);
  void SetBackStreetReward(const PostBackStreetDetailRecon& report);
};
