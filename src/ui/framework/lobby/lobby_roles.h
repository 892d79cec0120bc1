#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"
#include "lobby/model/lobby_guide.h"

// The lobby layer includes none of the screens that it opens. A screen that it has to talk to derives from one of
// these interfaces as a second base.

class GlobalEvent;
enum class AccelSituation;
enum class ConsumeType;
enum class eDeckSettingType;
enum class eHudMode;
enum class eReward;
enum class PopupId;
enum class SchoolNpc;
struct sShopGoodsInfo;

/// `GameHudUI`.
class LobbyHud {
 public:
  virtual void setHudMode(eHudMode mode) = 0;
  /// Picks the mode that suits the current view.
  virtual void startUI() = 0;
  /// Fades in the backdrop of a full-size popup, and fades it out.
  virtual void setHudPopupMode(PopupId popup) = 0;
  virtual void popupBgClose() = 0;

 protected:
  ~LobbyHud() = default;
};

/// `GameLobbyHudTop`.
class LobbyTopBar {
 public:
  /// Shows the popup's title, or the player for `PopupId::None`.
  virtual void setHudMode(PopupId popup) = 0;

 protected:
  ~LobbyTopBar() = default;
};

/// A main view with something to say. Each overrides what applies to it.
class LobbyMainView {
 public:
  /// `GameStageSelectUI`: goes back to the stage that was shown before. Called after `Start`.
  virtual void gotoBefore() {}
  /// `GameLobbySchool`: a level-up waits while a facility's opening plays.
  [[nodiscard]] virtual bool isOpeningFacility() const { return false; }
  /// `GameTutoTileMap`: during the intro the back key does not lead to the school.
  [[nodiscard]] virtual bool isInIntro() const { return false; }

 protected:
  ~LobbyMainView() = default;
};

/// `GameSoldierToolTip`.
class LobbySoldierToolTip {
 public:
  virtual void SetSoldierTooltip(std::span<const int> kinds, std::span<const int> counts, engine::Vec2 point) = 0;

 protected:
  ~LobbySoldierToolTip() = default;
};

/// `GameRewardItem`, when it flies to the HUD. Its `TimelineAniEnd` is called on arrival, and must `detach` it.
class LobbyRewardCell {
 public:
  static constexpr int kNoCount = -1;

  virtual void setReworld(eReward type, int id, int count) = 0;
  virtual void setFlying() = 0;

 protected:
  ~LobbyRewardCell() = default;
};

/// `GameSchoolPopup`, the screen of a facility. Its `setVisible(true)` refreshes it.
class LobbyFacilityPopup {
 protected:
  ~LobbyFacilityPopup() = default;
};

/// `GameGuildPopup`.
class LobbyGuildPopup {
 public:
  /// Shows the page from which the present one was reached (1 from 2 and 4, 0 from 3); false on any other page.
  virtual bool showParentPage() = 0;

 protected:
  ~LobbyGuildPopup() = default;
};

/// `GameDeckPopup`.
class LobbyDeckPopup {
 public:
  virtual void setPopupMode(eDeckSettingType mode) = 0;
  [[nodiscard]] virtual eDeckSettingType popupMode() const = 0;
  /// The tile of the monster or boss that the deck is for.
  [[nodiscard]] virtual engine::Vec2 targetTile() const = 0;

 protected:
  ~LobbyDeckPopup() = default;
};

/// `GameChatPopup`.
class LobbyChatPopup {
 public:
  virtual void setLinkData(std::string_view link) = 0;

 protected:
  ~LobbyChatPopup() = default;
};

/// `GameUseConsumePopup`. It is told these things first, and then `setVisible(true)`.
class LobbyConsumePopup {
 public:
  virtual void setConsumeType(ConsumeType type) = 0;
  /// How much the player holds of what the consumables give.
  virtual void setHeldAmount(int amount) = 0;
  virtual void SetReflash() = 0;

 protected:
  ~LobbyConsumePopup() = default;
};

/// `GameAccelPopup` and `GameMoveAccelPopup`, which are `LobbyConsumePopup`s too.
class LobbyAccelPopup {
 public:
  virtual void SetSituation(AccelSituation situation) = 0;
  virtual void SetGlobalEvent(GlobalEvent* job) = 0;
  /// What is sent with a use to name the job: its slot, or the id of its march.
  virtual void setJobText(std::string text) = 0;

 protected:
  ~LobbyAccelPopup() = default;
};

/// `GameGuideCutIn`.
class LobbyCutInPopup {
 public:
  /// False when there is no such cut-in.
  virtual bool SetCutIn(uint32_t cutIn) = 0;

 protected:
  ~LobbyCutInPopup() = default;
};

/// `GameAlarmActionUI`.
class LobbyAlarmPopup {
 public:
  virtual void SetActionAlarm(int alarm) = 0;

 protected:
  ~LobbyAlarmPopup() = default;
};

/// `GameShopConfirmUI`.
class LobbyShopConfirmPopup {
 public:
  virtual void SetShopConfirm(const sShopGoodsInfo* goods) = 0;

 protected:
  ~LobbyShopConfirmPopup() = default;
};

/// `GameSummonsPopupUI`.
class LobbySummonResultPopup {
 public:
  virtual void setOpen() = 0;

 protected:
  ~LobbySummonResultPopup() = default;
};

/// `GameCombineAction`.
class LobbyCombinePopup {
 public:
  virtual void SetMakeItem(uint32_t item) = 0;

 protected:
  ~LobbyCombinePopup() = default;
};

/// `GameSchoolNpcButtonPopup`, the ring over a member of staff.
class LobbyNpcRing {
 public:
  /// Fills the ring with the member's buttons; called right after it is shown.
  virtual void SetNpcType(SchoolNpc npc) = 0;

 protected:
  ~LobbyNpcRing() = default;
};
