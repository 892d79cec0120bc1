#pragma once

#include "guild/rows/guild_row.h"

struct Guild_Member;

/// One member on the member page. The master sees the row with the buttons that change the member's grade and
/// deport the member; everyone else the plain row.
class GameGuildMemberCell : public GuildRow {
 public:
  static constexpr engine::Size kSize{660, 121};
  enum class Mode { Normal = 0, Master = 1 };

  bool init() override;

  void setGuildGradeUI(Mode mode, const Guild_Member& member);
  [[nodiscard]] UserId memberId() const { return member_; }
  [[nodiscard]] Mode mode() const { return mode_; }

 private:
  void SetGuildMemberInfo(const Guild_Member& member);
  [[nodiscard]] engine::Node* shown() const;
  [[nodiscard]] Guild_Member* member() const;
  [[nodiscard]] bool isOwnRow() const;

  void onMember();
  void onGuildGradeChange();
  void onGuildOut();

  engine::Node* normal_ = nullptr;
  engine::Node* master_ = nullptr;
  Mode mode_ = Mode::Normal;
  UserId member_ = 0;
};
