#pragma once

#include <vector>

#include "mail/reports/base/game_post_detail_popup.h"

class PostBackStreetDetailAttack;

// The rows of the back-street battle report, in the order of the list. Each takes the size of its "img_size".

/// The row of a back-street battle report's list. Its layout names an "img_size" that gives its size.
class GameBackStreetBattleRow : public CGameUI {
 protected:
  void loadRow(std::string_view layout);
};

/// The leader's side against the gang's first line: faces, counts by kind and the battle points.
class GameBackStreetBattlePlayer : public GameBackStreetBattleRow {
 public:
  bool init() override;
  /// Hiding drops the gang's figure.
  void setVisible(bool visible) override;

  void setPostData(const PostBackStreetDetailAttack& report);

 private:
  void setAttackPlayer(const PostBackStreetDetailAttack& report);
  void setBackStreet(const PostBackStreetDetailAttack& report);
  void setBattlePoint(const PostBackStreetDetailAttack& report);
};

/// Supporter r with its cards, against the gang's line r + 1.
class GameBackStreetBattleCard : public GameBackStreetBattleRow {
 public:
  bool init() override;
  void Start() override;

  void setPostData(const PostBackStreetDetailAttack& report, int row);

 private:
  void setAttackPlayer(const PostBackStreetDetailAttack& report, int row);
  void setBackStreet(const PostBackStreetDetailAttack& report, int row);

  std::vector<GameSquareCharCard*> members_;
  std::vector<GameSquareCharCard*> gang_;
};

/// The experience of the leader's cards.
class GameBackStreetBattleExp : public GameBackStreetBattleRow {
 public:
  bool init() override;
  void Start() override;

  void setPostData(const PostBackStreetDetailAttack& report);

 private:
  std::vector<GamePostDetailPopup::sDeckCharResultInfo> rows_;
};

/// The pictures of the rewards, without their amounts.
class GameBackStreetBattleReward : public GameBackStreetBattleRow {
 public:
  bool init() override;

  void setPostData(const PostBackStreetDetailAttack& report);
};
