#pragma once

#include "guild/rows/guild_row.h"
#include "player/jobs/job_state.h"

class GuildSkillInfoEvent;
struct DataGuildSkillLv;

/// One guild skill: its level, what it asks for and what has been given, and the button that fits the skill's job and
/// the player's grade.
class GameGuildSkillCell : public GuildRow {
 public:
  static constexpr engine::Size kSize{660, 121};
  static constexpr int kMaterialSlots = 3;

  /// Button states: the button shown is the state modulo 3, under the black layer above 2.
  enum ButtonState {
    Donate = 0,
    LevelUp = 1,
    Complete = 2,
    DonateCovered = 3,
    Running = 4,
    CompleteCovered = 5,
  };

  bool init() override;

  /// Whether a skill shows at all: it needs a row for the level of its job, or for level 0 without one.
  [[nodiscard]] static bool IsShown(int skillId);
  [[nodiscard]] static int MakeButtonState(JobState state, const GuildSkillInfoEvent& job, const DataGuildSkillLv& row,
                                           bool master);

  void SetData(int skillId);
  [[nodiscard]] int buttonState() const { return state_; }
  [[nodiscard]] int skillId() const { return skillId_; }

 private:
  void SetSkillLv(int level);
  void SetSkillName(const DataGuildSkillLv& row);
  void SetSkillInfo(const DataGuildSkillLv& row);
  void SetSkillIcon(const DataGuildSkillLv& row);
  void SetButtonState(int state, bool setButtons);
  void SetTimeState();
  void SetNeedLevel();
  void SetProgress(const GuildSkillInfoEvent& job);
  void SetMaterial(const DataGuildSkillLv& row, const GuildSkillInfoEvent* job);
  void SetSkillOpen(bool open);
  void showButton(int which, bool shown);

  [[nodiscard]] bool covered() const { return state_ > Complete; }
  void onDonation();
  void onLevelUp();
  void onComplete();

  int skillId_ = 0;
  int needLevel_ = 0;
  int state_ = Donate;
};
