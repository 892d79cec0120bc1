#pragma once

#include <array>
#include <string_view>

#include "guild/widgets/guild_emblem.h"
#include "net/requests/guild/guild_info.h"
#include "ui/framework/base/game_ui.h"

namespace engine {
class CheckBox;
class TextField;
}  // namespace engine

/// The body of the founding page and the management page, which are twins: the emblem from three parts, the lowest
/// level that may join, free joining or joining by approval, and the description and notice.
class GuildSettingsPage : public CGameUI {
 public:
  static constexpr int kLowestJoinLevel = 1;
  static constexpr int kHighestJoinLevel = 99;
  enum JoinType { Free = 0, Approval = 1 };

  [[nodiscard]] const GuildEmblemChoice& emblem() const { return emblem_; }
  [[nodiscard]] int joinLevel() const { return joinLevel_; }
  [[nodiscard]] int joinType() const { return joinType_; }
  /// What the page would send: the description and notice with listed words masked, and no uniform.
  [[nodiscard]] GuildSettings settings() const;

 protected:
  /// Loads the layout and binds the emblem, level and join-type controls.
  void build(std::string_view layout);

  void UpdateGuildMark();
  void UpdateConditionLevel();
  /// Ticks the box of the join type and clears the other.
  void UpdateJoinAtOnce();

  /// These show what they set.
  void setEmblem(std::span<const int> parts);
  void setJoinLevel(int level);
  void setJoinType(int type);
  void setTexts(std::string_view description, std::string_view notice);

  /// After a tap on a check box has set the join type.
  virtual void onJoinTypeChosen() { UpdateJoinAtOnce(); }

  engine::TextField* description_ = nullptr;
  engine::TextField* notice_ = nullptr;

 private:
  void onIconLeft(int part) { onMoveIconButton(part, -1); }
  void onIconRight(int part) { onMoveIconButton(part, 1); }
  void onMoveIconButton(int part, int step);
  void onIconRandom();
  void onConditionLevelLeft();
  void onConditionLevelRight();
  void onTouchAtOnce(bool selected);
  void onTouchRequest(bool selected);

  GuildEmblemChoice emblem_;
  int joinLevel_ = kLowestJoinLevel;
  int joinType_ = Free;
  engine::Node* mark_ = nullptr;
  std::array<engine::Node*, GuildEmblemChoice::kParts> partNodes_{};
  engine::Node* levelNode_ = nullptr;
  engine::CheckBox* free_ = nullptr;
  engine::CheckBox* approval_ = nullptr;
};
