#pragma once

#include "ui/framework/base/game_ui.h"

class GameTableViewUI;
struct Guild_Info;
struct Guild_Member;

/// The member page of the guild's main screen: the member count, the daily check-in with its countdown and reward,
/// and either the members or, in a guild that takes applications, the applications.
class GameGuildMemberUI : public CGameUI {
 public:
  enum class ListMode { Members = 0, JoinRequests = 1 };
  static constexpr int kDaySeconds = 86400;

  void Start() override;
  void UiEvent() override;
  void setVisible(bool visible) override;

  void setGuildMemberUI();
  void refreshList();
  void refreshUI() { setGuildMemberUI(); }

  [[nodiscard]] ListMode listMode() const { return mode_; }
  /// The guild's attendance timer as the page counts it down: within one day.
  [[nodiscard]] static int attendanceSeconds(int timer);

 private:
  void SetMyMemberInfo();
  void setAttendance();
  void setMemberCount();
  void setAttendanceTimeUI();
  void setDayCheck();
  void setReward();
  void setJoinConditionUI();
  void setList();
  void showList(ListMode mode);

  void onAttendance();
  void onReward();
  void onRewardInfo();
  void onJoinRequestList();
  void onMemberList();

  GameTableViewUI* members_ = nullptr;
  GameTableViewUI* requests_ = nullptr;
  ListMode mode_ = ListMode::Members;
  Guild_Member* me_ = nullptr;  ///< Looked up again at every refresh.
};
