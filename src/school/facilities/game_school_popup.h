#pragma once

#include "registry/school_npc.h"
#include "ui/framework/lobby/lobby_roles.h"
#include "ui/framework/popups/base_popup.h"

/// The base of the facilities' screens. A derived screen's `init` and `setVisible` call this one's.
class GameSchoolPopup : public BasePopup, public LobbyFacilityPopup {
 public:
  static constexpr SchoolNpc kNoNpc{-1};

  /// On a screen that is visible, whichever way it goes, this has the member of staff wave goodbye.
  void setVisible(bool visible) override;

  /// Keeps the event handlers and buttons: a facility's screen lives in the lobby's cache and is shown again. Only
  /// its destruction drops them.
  void clear() override {}

  /// Says whose screen this is; called just before it is shown.
  virtual void SetNpcType(SchoolNpc npc) { npc_ = npc; }
  [[nodiscard]] SchoolNpc npcType() const { return npc_; }

 private:
  SchoolNpc npc_ = kNoNpc;
};
