#pragma once

#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"
#include "ui/framework/layer/base_layer.h"

class GlobalEvent;
class RewardFlight;
enum class AccelSituation;
enum class ConsumeType;

/// The layer of the lobby scene: one main view, the HUD, and the popups with their history.
///
/// Screens are known by id (lobby_screens.h). A popup is built when it is first asked for, and then only shown and
/// hidden. Every opener gives null, and changes nothing, for an id that nobody has registered.
///
///     if (auto* mail = LobbyLayer::of(*this)->open<GamePostSendPopup>(PopupId::PostSend)) mail->setReceiver(name);
class LobbyLayer : public BaseLayer {
 public:
  /// What `GetLastHistory` gives when no popup is open: the number of the school view.
  static constexpr PopupId kEmptyHistory{2};

  /// The lobby that owns the screen; null when it stands in another scene.
  [[nodiscard]] static LobbyLayer* of(const CGameUI& screen);

  LobbyLayer();
  ~LobbyLayer() override;

  bool init() override;
  void Start() override;
  void update(float dt) override;
  void Destroy() override;
  void Clear() override;

  // Main views

  /// Builds the view at once. With `record`, the popup that was shown last goes to the top of the history.
  void CreateLobbyLayerUI(LobbyView view, bool record) override;
  /// Empties the history, and builds the view behind the transition effect.
  void ChangeLobbyLayerUI(LobbyView view, bool record) override;
  [[nodiscard]] CGameUI* GetLobbyLayerUI() const { return view_; }

  void AddHero(engine::Node* node) override;
  void AddEffectGame(engine::Node* node) override;
  void SetLayerPos() override;
  /// Moves what stands on the school's ground to the left, as the school scrolls.
  void LayerMovePos(float dx);

  // The HUD

  [[nodiscard]] CGameUI* GetLobbyHudUI() const override { return hud_; }
  [[nodiscard]] CGameUI* topBar() const { return topBar_; }
  /// Below the top bar, while it shows, down to the foot of the band across a window taller than the design.
  [[nodiscard]] std::optional<engine::Rect> popupRoom() const override;
  /// Has the HUD pick the mode that suits the view.
  void setHudUI() override;
  void setHudTopMode(PopupId popup);
  /// There is one top bar, which moves to whichever screen is to show it. `initHudTop` gives it back to the HUD.
  void AttachHudTop(engine::Node* parent, int zOrder);
  void AttachHudTopChild(engine::Node* parent, float parentScale);
  void initHudTop();

  void SetSoldierToolTip(std::span<const int> kinds, std::span<const int> counts, engine::Vec2 point);
  void HideSoldierToolTip();

  // Built popups

  /// Never builds one.
  [[nodiscard]] CGameUI* FindPopupUI(PopupId id) const override;
  template <class Screen>
  [[nodiscard]] Screen* findPopup(PopupId id) const {
    return dynamic_cast<Screen*>(FindPopupUI(id));
  }
  /// Builds the popup if need be, without opening it.
  CGameUI* CreateAndFindPopupUI(PopupId id);
  /// Whether the id is that of a popup which is not full size.
  [[nodiscard]] static bool IsSmollPopup(PopupId id);
  /// Whether a full-size popup is in the history.
  [[nodiscard]] bool IsLobbyPopup() const;
  /// Discards the popups that are neither visible nor in the history.
  void unVisibleRemoveUI() override;

  // Opening

  /// Shows the popup above the others, and makes it the top of the history.
  CGameUI* GetPopupUI(PopupId id, bool hidePrevious = false, bool keepNextClose = false) override;
  /// `open<Screen>` (on the base) is the same for a caller that knows the popup's class.
  /// Both open with the pop-in.
  CGameUI* GetLobbyPopupUI(PopupId id) override;
  CGameUI* ShowLayerPopupUI(PopupId id) override;
  /// Closes all others first.
  void ChangeLayerPopupUI(PopupId id) override;
  /// Opens a popup that closes by itself when the next one opens.
  CGameUI* NextClosePopupUI(PopupId id, bool hidePrevious);
  /// The pop-in. Until it ends, buttons are ignored and events that wait are held.
  static void onShowScale(CGameUI* screen);

  CGameUI* GetWorldPopupUI(PopupId id, engine::Vec2 tile, bool hidePrevious) override;
  CGameUI* GetWorldPopupUI(PopupId id, WorldObject* object, bool hidePrevious) override;
  /// A facility's screen, or a notice when its member of staff has not been met.
  CGameUI* GetNpcPopupUI(PopupId id, bool hidePrevious) override;
  /// The same without the check and the pop-in.
  CGameUI* NextNpcPopupUI(PopupId id);
  CGameUI* GetDeckPopupUI(eDeckSettingType mode, bool hidePrevious) override;
  CGameUI* GetChatPopupUI(std::string_view link);
  /// The chat takes the place of all open popups, which come back when it is hidden.
  void ShowChatPopup() override;
  void HideChatPopup() override;
  CGameUI* ShowAccelPopup(AccelSituation situation, GlobalEvent* job, ConsumeType type);
  void onMoveAccelPopup(MarchId march);
  void onGuideCutIn(uint32_t cutIn, bool hidePrevious, bool animate);
  /// Plays a row of the action alarm table, after the one that is playing.
  void onActionAlarm(int alarm);
  void ShowConfirmUI(const sShopGoodsInfo* goods) override;

  // History and closing

  /// Oldest first.
  [[nodiscard]] const std::vector<PopupId>& history() const { return history_; }
  [[nodiscard]] PopupId GetLastHistory() const override;
  /// With `record`, moves the popup that was shown last to the top.
  void InsertUIHistory(bool record) override;
  void ErasePopupUIHistory() override;
  /// Forgets a popup, wherever it stands in the history; nothing is shown or hidden.
  void EraseUIHistory(PopupId id);

  void AppBack() override;
  /// One step back, as a close button takes it. The top popup may refuse; with none open, it leads to the school.
  bool BackClinkUI() override;
  /// Closes the topmost small popup, or else the top one, and shows the one below again.
  void BackHistoryClose() override;
  /// Closes the topmost small popup that is visible; false when there is none.
  bool BackSmallClose();
  /// Closes the top popup, and leaves all else as it is.
  void BackHistorySilenceClose();
  void ALLHideUI() override;
  /// Fades the HUD's backdrop out, unless a full-size popup is still open.
  void HudBgClose();

  /// Celebrates a level that the player has not been shown yet, when nothing else is going on at the school.
  void LevelUpCheck();

 protected:
  void LayerEvent() override;
  void CreateUI() override;
  [[nodiscard]] bool hasOpenPopup() const override { return !history_.empty(); }
  /// Any popup shown over the node's screen covers it: the history's, a message box, or one that the history does not
  /// record.
  [[nodiscard]] bool isCoveredByPopup(const engine::Node& node, bool ignoreHud) const override;
  void setLobbyHudMode(eHudMode mode) override;

 private:
  /// A popup that has made way for the chat.
  struct CoveredPopup {
    PopupId id;
    int x;
  };

  void CreateHudTop();
  void CreateArenaVersusUI();
  void CreateSoldierToolTip();
  void placeTopBar(engine::Node* parent, int zOrder, float scale);
  void addUpright(engine::Node* node, int tag);
  /// `newPlayer` is asked before the HUD exists, since the HUD's first check may complete the first guide.
  void showFirstView(bool newPlayer);
  void ChangeLayerUIEffect(bool zoom);
  void ChangeLayerLobbyUI();
  void zoomIn();
  void EffectComplete();

  void hidePopup(PopupId id);
  /// Puts what the chat covers back in its place, and gives its ids.
  std::vector<PopupId> uncoverPopups();
  void setHudBackdrop(PopupId id);
  void closeTopPopup();
  void subPopupClose(PopupId id);
  /// Whether a child of the tier is a popup, which covers what lies below it.
  [[nodiscard]] bool isPopup(const engine::Node& node, LayerTier holder) const;
  static void checkGuide();
  /// Null when there is no such screen, or it is not a `Role`.
  template <class Role>
  [[nodiscard]] static Role* as(CGameUI* screen) {
    return dynamic_cast<Role*>(screen);
  }

  void onWealthMyInfoUpdate();
  void onShowUseConsumePopup(ConsumeType type, int held);
  void onSummonResultPopup();
  void onItemGradeUpPopup(bool isCharacter, CardId card);
  void onCombineCompletePopup(bool isFood, uint32_t item);
  void onSchoolUiRefresh();

  engine::Weak<CGameUI> hud_;
  engine::Ref<CGameUI> topBar_;
  engine::Weak<CGameUI> soldierToolTip_;
  engine::Weak<CGameUI> view_;

  LobbyView builtView_{};
  LobbyView pendingView_{};
  bool pendingRecord_ = false;
  /// From the building of a new view until its transition ends. No UI event is delivered meanwhile.
  bool changingView_ = false;

  std::map<PopupId, engine::Weak<CGameUI>> popups_;
  std::vector<PopupId> history_;
  std::vector<CoveredPopup> coveredByChat_;
  PopupId nextClosePopup_ = PopupId::None;

  std::unique_ptr<RewardFlight> rewardFlight_;
};
