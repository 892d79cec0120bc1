#pragma once

#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

struct Guild_Member;

/// A guild mate in the transport's picker: level, name, power and where their school stands.
class GameTransTargetList : public CGameUI {
 public:
  static constexpr engine::Size kSize{474, 100};
  /// A school at least this far in seconds of march is shown in red.
  static constexpr int kFarSeconds = 3600;

  bool init() override;
  /// Null empties the row.
  void SetGuildMember(const Guild_Member* member);
  [[nodiscard]] UserId member() const { return member_; }

 private:
  void onButtonSelect();

  UserId member_ = 0;
};
