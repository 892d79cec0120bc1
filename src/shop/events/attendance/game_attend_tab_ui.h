#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "registry/shop_page.h"
#include "ui/framework/base/game_ui.h"

class GameAttendEventBtn;
class GameAttendEventSpecialBtn;
struct DataAttendEvent;

/// One attendance calendar. Its day holders "node_day_1" and on take cards from the popup's pool; on a weekly page the
/// last holder takes the special card.
class GameAttendTabUI : public CGameUI {
 public:
  /// What tells the three calendars apart.
  struct Calendar {
    AttendEventType slot;
    std::string_view layout;
    bool hasSpecial;
    int lastDay;
    std::string_view readyText;
    std::string_view rewardText;
    bool (*send)();
    const DataAttendEvent* (*findReward)(int day);
  };

  explicit GameAttendTabUI(const Calendar& calendar) : calendar_(calendar) {}

  bool init() override;
  void Start() override;
  void setVisible(bool visible) override;

  virtual void LoadNode(bool special);
  /// Lays the pool's cards out, one per holder, and moves each used card to the end of the pool.
  virtual void SetDayNode(std::vector<engine::Ref<GameAttendEventBtn>>& pool, GameAttendEventSpecialBtn* special);
  virtual void SetBtnData(int day, GameAttendEventBtn* card);
  void setDialog();

  [[nodiscard]] AttendEventType slot() const { return calendar_.slot; }
  [[nodiscard]] const std::vector<engine::Node*>& dayHolders() const { return days_; }
  [[nodiscard]] engine::Node* specialHolder() const { return special_; }

 private:
  void setMsgDialog(const std::string& text);

  const Calendar& calendar_;
  std::vector<engine::Node*> days_;
  engine::Node* special_ = nullptr;
};

/// The monthly calendar.
class GameAttendTabU_1 : public GameAttendTabUI {
 public:
  GameAttendTabU_1();
};

/// The weekly rewards.
class GameAttendTabU_2 : public GameAttendTabUI {
 public:
  GameAttendTabU_2();
};

/// The weekly attendance.
class GameAttendTabU_3 : public GameAttendTabUI {
 public:
  GameAttendTabU_3();
};
