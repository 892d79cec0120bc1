#pragma once

#include <vector>

#include "school/services/muster/game_join_gather_list.h"
#include "ui/framework/popups/game_popup.h"

class GameTableViewUI;

/// One of the guild's musters in detail: both sides, the leader's characters, who has joined and when it leaves. The
/// player joins it from here or, as its leader, cancels it.
class GameJoinGather : public GamePopup {
 public:
  static constexpr int kLeaderCards = 5;
  static constexpr int kMaxJoined = 30;

  bool init() override;
  void setVisible(bool visible) override;
  void clear() override;

  /// `list` is the job kind of the muster's list. A muster that is not there, or has no members, closes the detail.
  void UpdateMusterData(int list, MusterId muster);
  /// Reads the shown muster again; hides an empty detail.
  void ReUpdateMusterData();

  /// The muster's countdown and bar, red while it marches; the support popup shows them the same way.
  static void SetProgress(CGameUI& screen, const WorldMusterEvent& muster);

  [[nodiscard]] MusterId musterId() const { return musterId_; }
  [[nodiscard]] const std::vector<GatherMember>& members() const { return members_; }

 private:
  void closeMissing(MusterId muster);
  void SetMusterData(const WorldMusterEvent& muster);
  void SetMainCardInfo(const GatherMember& leader);
  void SetAlly(const WorldMusterEvent::sMainPlayer& player);
  void SetEnemy(const WorldMusterEvent::sMainPlayer& player, int state);
  void SetEnemyDis(engine::Vec2 point);
  void SetMusterList(const WorldMusterEvent& muster);
  void UpdateItemCell(GameJoinGatherList& row, int index) const;
  void onButtonGatherSupport();
  void onButtonGatherCancel();
  void onButtonCancel();
  void onMoveSoldier(engine::Widget* sender, engine::TouchPhase phase);

  MusterId musterId_ = 0;
  int list_ = 0;
  UserId leaderId_ = 0;
  GatherMember leader_;
  std::vector<GatherMember> members_;
  engine::Weak<GameTableViewUI> table_;
};

/// A muster of the list, or null.
[[nodiscard]] WorldMusterEvent* findGuildMuster(int list, MusterId muster);
