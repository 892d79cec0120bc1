#pragma once

#include "mail/reports/base/game_post_detail_popup.h"

namespace engine {
class ListView;
}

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

/// The scouting report of a back street.
class GamePostDetailBackStreetReconPopup : public GamePostDetailPopup {
 public:
  bool init() override;
  void Start() override;

 protected:
  void fill() override;

 private:
  engine::ListView* list_ = nullptr;
  GamePostDetailBackStreetReconData* data_ = nullptr;
};
