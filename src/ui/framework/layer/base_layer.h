#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "fx/effect_tiers.h"
#include "lobby/model/alarm_roles.h"
#include "registry/popup_id.h"
#include "registry/scene_type.h"
#include "ui/framework/layer/layer_tier.h"
#include "ui/framework/messages/asset_msg_popup.h"

namespace engine {
class Widget;
}
class CGameUI;
class GameBlackButtonUI;
class GameMode;
class GameMsgPopup;
class LayerMode;
class LayerPlayManager;
class LayerToolTip;
class WorldObject;
class ReSkeletonAnimation;
enum class ShaderIndex;
enum class eDeckSettingType;
enum class eGame_Play_Type;
enum class eHudMode;
enum class ResultCode;
enum class WorldAffectType;
struct DataPassive;
struct DataSkill;
struct DataTeamSkill;

/// A backdrop of a scene: a layout, an effect or, failing that, a picture, by name, at its place in the frame.
struct BandPicture {
  std::string name;
  engine::Vec2 position;
  /// The node that shows it on a scene that moves it, as a scrolling field or map does; the bands' copy keeps its pose.
  engine::Weak<engine::Node> follows;

  bool operator==(const BandPicture& other) const {
    return name == other.name && position == other.position && follows.get() == other.follows.get();
  }
};

/// How a battle's background is made.
enum class BackgroundKind {
  EffectOrPicture = 0,  ///< The UI effect of that name, else the picture.
  Layout = 1,
};

/// The root of a scene, with its origin at the centre of the screen and in design units.
///
/// It holds the tiers, delivers the UI events each frame, and offers what every screen needs: message boxes, locks,
/// the tooltip and the guide's finger. Make one with `engine::create`, add it to the scene and call `Start`; it
/// updates itself. Events are raised and handled through `LayerEventMgr`.
class BaseLayer : public engine::Node, public AssetMsgPopup, public EffectTiers, public AlarmLayer {
 public:
  /// What `GetLastHistory` gives on a layer that keeps no history.
  static constexpr PopupId kNoHistory{0};

  /// The lobby's main view and the popup that it showed last. These outlive the layers.
  static inline LobbyView m_LayerState = LobbyView::School;
  static inline PopupId m_LayerPopupState = PopupId::None;

  BaseLayer();
  ~BaseLayer() override;

  // Life

  bool init() override;
  /// Builds the tiers, registers the handlers and fades the scene in.
  virtual void Start();
  /// Delivers the UI events and removes what has closed. A derived layer calls it from its own.
  void update(float dt) override;
  /// The back key. The base asks whether to leave the game.
  virtual void AppBack();
  /// Fades out, then has the scene changed at the end of that frame.
  virtual void ChangeScene(SceneType scene);
  /// The two steps of the tear-down, which run by themselves when the layer is removed. Either may run twice.
  virtual void Destroy();
  virtual void Clear();

  /// Stops game time, and restores the speed that the player chose.
  virtual void Pause();
  virtual void Resume();

  // Tiers

  /// Null before `Start` and after `Clear`, when the adders do nothing.
  [[nodiscard]] engine::Node* tier(LayerTier which) const { return tiers_[static_cast<size_t>(which)]; }
  [[nodiscard]] engine::Node* outLineTier() const override { return tier(LayerTier::OutLine); }

  void AddBack(engine::Node* node);
  void AddEffect(engine::Node* node, bool front) override;
  void AddEffectGame(engine::Node* node) override;
  virtual void AddHero(engine::Node* node);
  virtual void AddNpc(engine::Node* node);
  void AddSkill(engine::Node* node);
  void AddDamage(engine::Node* node);
  void AddUI(engine::Node* node) override;
  void AddUIPopup(engine::Node* node);
  void AddUIMsgPopup(engine::Node* node);
  void AddEffectUIFront(engine::Node* node);
  void AddZoomLayer(engine::Node* node, int zOrder);
  void AddEffectUI(engine::Node* node) override;
  void AddStage(engine::Node* node);

  /// Centres and scales the layer, and places the letterbox bars.
  virtual void SetLayerPos();
  /// What the scene shows in the bands above and below the frame, on a window narrower than the design: its own
  /// backdrop, mirrored at the frame's edge. Until a scene names one the bands show the screens' backdrop; with
  /// `std::nullopt` they show what the scene itself draws there.
  void SetBandPictures(const std::optional<BandPicture>& top, const std::optional<BandPicture>& bottom);
  void SetBandPicture(const std::optional<BandPicture>& both) { SetBandPictures(both, both); }
  /// While a full-size screen covers the scene, the bands show that screen's backdrop in place of the scene's: the
  /// picture named, or with none the screens' shared backdrop.
  void SetBandCover(bool covered, const std::optional<BandPicture>& backdrop = std::nullopt);
  /// Sorts a tier by depth: what stands lower on the screen is in front.
  virtual void LayerZOrder(LayerTier which);
  /// Shakes all but the tiers of the interface.
  virtual void ActionShake(float duration, float strengthX, float strengthY, int count);

  // Message boxes. Each opener gives null when a box of that id is open already, or the id has no row.

  GameMsgPopup* SetMsgPopup(MessageId id, MessageCallback onOk = {});
  GameMsgPopup* SetMsgPopup(MessageId id, simple::mem_ostream payload, MessageCallback onOk);
  /// A passing message that is opened with both callbacks blocks touches while it shows.
  GameMsgPopup* SetMsgPopup(MessageId id, simple::mem_ostream payload, MessageCallback onOk, MessageCallback onCancel);
  GameMsgPopup* SetMsgPopup(MessageId id, std::string_view text, simple::mem_ostream payload, MessageCallback onOk,
                            MessageCallback onCancel);
  /// The box that `NCommonError` has for the code.
  GameMsgPopup* SetMsgPopupError(ResultCode code);
  /// A box with this text; the id 0 stands for `MessageId::System`.
  GameMsgPopup* SetSystemMsg(MessageId id, std::string_view text);
  [[nodiscard]] GameMsgPopup* IsOpenMsgPopup(MessageId id) const;
  /// Whether a celebration, such as of a level reached, fills the middle of the screen: what passes by itself, as a
  /// message or a notice, waits for it to close.
  [[nodiscard]] bool celebrates() const;
  /// Tells each screen of the messages' tier what passes by itself waits for now: a celebration, and a screen there
  /// that waits for the player's answer. It runs in every frame's update, and at once as a message box opens or closes,
  /// as the title's sign-in choice shows, as a celebration shows or hides and as a notice comes, so that what waits
  /// never hangs on the order of drawing.
  void holdPassing();
  /// Closes one box without answering it; false when none is open.
  bool CloseMsgPopup();
  /// Has the box removed in the next frame.
  void PendingRemoveMsgPopup(MessageId id);

  // The notices of `NAlarmMgr`

  void ShowAlarmMessage(std::string_view text) override;
  [[nodiscard]] engine::Ref<engine::Node> CreateAlarmBox() override;
  void AddAlarmBox(engine::Node& box) override;
  void AdoptAlarmBox(engine::Node& box) override;

  // Locks: while any of the three is on, nothing can be touched.

  void ShowLockPopupNet(bool on);
  void ShowLockPopupUI(bool on);
  void ShowLockPopupTuto(bool on);

  // The tooltip. Any touch hides it.

  /// Makes the tooltip and the scenario player, unless they exist.
  void CreateToolTip();
  void ClearToolTip();
  /// The panel itself; may be null.
  [[nodiscard]] CGameUI* toolTip() const;
  void SetItemToolTip(GameItem* card, engine::Vec2 point);
  void SetSkillToolTip(const DataSkill* skill, int level, engine::Vec2 point);
  void SetPassiveToolTip(const DataPassive* passive, int level, engine::Vec2 point);
  void SetTeamSkillToolTip(const DataTeamSkill* skill, int level, engine::Vec2 point);
  void SetWorldAffectToolTip(WorldAffectType bonus, float value, engine::Vec2 point);
  void SetToolTip(std::string_view text, engine::Vec2 point, float seconds);
  void HideToolTip();
  /// Stops the timer that would hide it.
  void ResumeToolTip();

  // Story scenes and battle tutorials

  void SetSenario(bool endsScenario, std::string_view file);
  /// Ends the story scene that is playing; false when none is.
  bool ScenarioBackClink();
  void EndSenario();
  void SetStageTutoUI(std::string_view file);
  void EndTuto();
  /// A touch on the field has ended: a tutorial that still waits for its command says again what it asks for.
  void TutoFieldTouchEnded();

  // The guide's finger and its dark layer

  /// Points the finger at the target, and darkens all else. Unless forced, a target that `IsGuideNextCheck` refuses
  /// gives null and has the guide try again later.
  ReSkeletonAnimation* AttachGuideEffect(engine::Node* target, bool ignoreHud = false, bool forced = false);
  /// Whether the guide may point at the target now. The old finger goes as soon as the target is visible.
  bool IsGuideNextCheck(engine::Node* target, bool ignoreHud);
  void CreateGuideEffect(engine::Node* parent, engine::Vec2 point, int zOrder = 0);
  void RemoveGuideEffect();
  /// Removes the finger and, when the guide has no step left, the dark layer.
  void RemoveGuideInit();
  /// The finger; may be null.
  [[nodiscard]] ReSkeletonAnimation* guideEffect() const;
  /// Lays the guide's overlay over a button that stands at the point. With `hook` it darkens nothing.
  void OnBlackLayerUI(engine::Widget* button, engine::Vec2 point, bool hook);
  void OffBlackLayerUI();
  /// Lifts the dark layer after a moment.
  void BlackLayerTimeAction();

  // Battles

  /// The mode that owns this layer; null on the way into the game.
  [[nodiscard]] GameMode* gameMode() const { return gameMode_; }
  void setGameMode(LayerMode* mode);

  void SetPlayBackGround(std::string_view name, BackgroundKind kind);
  /// Gives a look to a skeleton, or to all the pictures of a subtree.
  static void FindSpriteChildShader(engine::Node* node, ShaderIndex shader);

  virtual void LayerGameStart() {}
  virtual void LayerGamePlay() {}
  virtual void LayerGameContinue() {}
  virtual void LayerGameStageOver() {}
  virtual void Continue() {}
  virtual void OutLineClear(bool /*flag*/) {}
  virtual void OnLayerMove() {}
  virtual void EffectBackLayerClear() {}

  // The lobby's views and popups, which `LobbyLayer` documents. On other layers these do nothing.

  virtual void ChangeLobbyLayerUI(LobbyView /*view*/, bool /*record*/) {}
  virtual void CreateLobbyLayerUI(LobbyView /*view*/, bool /*record*/) {}
  [[nodiscard]] virtual CGameUI* FindPopupUI(PopupId /*id*/) const { return nullptr; }
  virtual CGameUI* GetPopupUI(PopupId /*id*/, bool /*hidePrevious*/ = false, bool /*keepNextClose*/ = false) {
    return nullptr;
  }
  /// `GetPopupUI` for a caller that knows the popup's class: null when the id is not registered or is another class.
  template <class Screen>
  Screen* open(PopupId id, bool hidePrevious = false, bool keepNextClose = false) {
    return dynamic_cast<Screen*>(GetPopupUI(id, hidePrevious, keepNextClose));
  }
  virtual CGameUI* GetLobbyPopupUI(PopupId /*id*/) { return nullptr; }
  virtual CGameUI* ShowLayerPopupUI(PopupId /*id*/) { return nullptr; }
  virtual void ChangeLayerPopupUI(PopupId /*id*/) {}
  virtual CGameUI* GetWorldPopupUI(PopupId /*id*/, engine::Vec2 /*tile*/, bool /*hidePrevious*/) { return nullptr; }
  virtual CGameUI* GetWorldPopupUI(PopupId /*id*/, WorldObject* /*object*/, bool /*hidePrevious*/) { return nullptr; }
  virtual CGameUI* GetNpcPopupUI(PopupId /*id*/, bool /*hidePrevious*/) { return nullptr; }
  virtual CGameUI* GetDeckPopupUI(eDeckSettingType /*mode*/, bool /*hidePrevious*/) { return nullptr; }
  virtual void ShowConfirmUI(const sShopGoodsInfo* /*goods*/) {}
  virtual void ShowChatPopup() {}
  virtual void HideChatPopup() {}
  virtual void unVisibleRemoveUI() {}
  virtual void ALLHideUI() {}
  virtual void setHudUI() {}
  [[nodiscard]] virtual CGameUI* GetLobbyHudUI() const { return nullptr; }
  /// Where on the screen the window of a popup has room: below a bar along the top and above the foot of what the
  /// scene shows. None where the layer has no such bar on the screen; a window then stays where its layout puts it.
  [[nodiscard]] virtual std::optional<engine::Rect> popupRoom() const { return std::nullopt; }
  /// One step back; whether the layer took it.
  virtual bool BackClinkUI() { return false; }
  virtual void BackHistoryClose() {}
  [[nodiscard]] virtual PopupId GetLastHistory() const { return kNoHistory; }
  virtual void InsertUIHistory(bool /*record*/) {}
  virtual void ErasePopupUIHistory() {}

 protected:
  /// The steps of `Start`, for derived layers to extend.
  virtual void CreateLayer();
  virtual void LayerCreateEffect();
  virtual void TouchInit();
  virtual void LayerEvent();
  /// Where a derived layer makes its screens; the base does not call it.
  virtual void CreateUI() {}
  /// Removes the tiers with all that is in them.
  virtual void ClearLayer();
  void teardown() override;

  /// Hear every touch on the screen, in world space, whatever else takes it. The base hides the tooltip.
  virtual void onTouchBegan(engine::Vec2 point);
  virtual void onTouchEnded(engine::Vec2 /*point*/) {}

  /// Null outside battles.
  [[nodiscard]] virtual LayerPlayManager* playManager() const;
  /// For the lobby: whether its popup history holds anything, and a change of its HUD's mode.
  [[nodiscard]] virtual bool hasOpenPopup() const { return false; }
  /// Whether a popup is shown over the node. With `ignoreHud`, only one over the node's own popup counts.
  [[nodiscard]] virtual bool isCoveredByPopup(const engine::Node& /*node*/, bool /*ignoreHud*/) const { return false; }
  /// The child of a tier that holds the node, with the place of that tier; none for a node outside the tiers.
  [[nodiscard]] std::optional<std::pair<const engine::Node*, size_t>> screenOf(const engine::Node& node) const;
  virtual void setLobbyHudMode(eHudMode /*mode*/) {}

  /// The scale of the field when a battle starts, from which it zooms.
  float fieldZoom_ = 0.8f;
  /// The battle's screen, which goes with the tiers.
  engine::Weak<engine::Node> battleUi_;

 private:
  enum class Lock : uint8_t { Network = 1, Ui = 2, Tutorial = 4 };
  /// The armies on their way to the school.
  enum class Arrivals { None = 0, Transports = 1, Hostile = 2 };

  void addTo(LayerTier which, engine::Node* node);
  [[nodiscard]] ReSkeletonAnimation* createFade(std::string_view effect);
  void setEffectBackground(std::string_view name);
  /// Shows in the bars what the scene or the popup over it names.
  void showBands();
  /// Darkens the bars with a popup that darkens the window beneath them.
  void shadeBands();
  void setLayoutBackground(std::string_view name);

  void CreateInvisiblePopup();
  void setLock(Lock lock, bool on);
  void onPacketTimeLock();
  void liftShortLock();

  GameMsgPopup* openBox(MessageId id, simple::mem_ostream payload, MessageCallback onOk,
                        std::optional<MessageCallback> onCancel);
  void RemoveMsgPopup();
  void onErrorMsg(ResultCode code);
  void onShopBuyComplete();

  void onStartStage(uint32_t stage);
  void onRewardStage();
  void onGoBattleScene();
  void onGoRaidScene();
  void onGoArenaScene(int level);
  void onGoTestScene(std::optional<uint32_t> kind);
  void onArriveEffect(Arrivals arrivals);

  [[nodiscard]] LayerToolTip* toolTipAt(engine::Vec2 point) const;
  void setPlayState(eGame_Play_Type state);
  void onStageSenario(std::string_view file, bool forced);
  void onStageTuto(std::string_view file);

  void placeFinger(engine::Node& target, bool ignoreHud);
  /// Hides the finger and the guide's overlay while a popup covers what they point at, and shows them again after.
  void shadeCoveredGuide();
  void setGuideShaded(bool shaded);
  void offBlackLayer(std::optional<bool> forgetFailedStep);
  void GuideErrorReRun(float dt);

  std::array<engine::Weak<engine::Node>, kLayerTierCount> tiers_;
  engine::Weak<engine::Node> topBar_;
  engine::Weak<engine::Node> bottomBar_;
  /// What the scene names for its bands, top and bottom, and whether it named any.
  std::array<std::optional<BandPicture>, 2> bandPictures_;
  bool bandsNamed_ = false;
  bool bandCover_ = false;
  std::optional<BandPicture> coverPicture_;
  engine::Weak<engine::Node> createFade_;
  engine::Weak<engine::Node> changeFade_;
  SceneType nextScene_ = SceneType::None;

  GameMode* gameMode_ = nullptr;
  LayerMode* layerMode_ = nullptr;  ///< The same.
  std::string backgroundName_;
  engine::Weak<engine::Node> background_;
  Arrivals arrivals_ = Arrivals::None;
  engine::Weak<engine::Node> arrivalWarning_;

  uint8_t locks_ = 0;
  engine::Weak<CGameUI> lockPopup_;
  engine::Weak<CGameUI> shortLockPopup_;
  int64_t shortLockEnds_ = 0;
  std::vector<MessageId> closingBoxes_;

  engine::Weak<CGameUI> toolTip_;
  engine::Weak<CGameUI> scenario_;
  engine::Weak<CGameUI> tutorial_;

  engine::Weak<ReSkeletonAnimation> finger_;
  engine::Weak<CGameUI> blackLayer_;
  /// Whether the guide darkens the screen around its target, in place of only watching for the click.
  bool guideBlackLayer_ = false;
  /// What the finger points at, and whether a popup over it is hiding the finger and the overlay.
  engine::Weak<engine::Node> guideTarget_;
  bool guideIgnoresHud_ = false;
  bool guideShaded_ = false;
  engine::Weak<GameBlackButtonUI> shadedOverlay_;
  float guideRetryTime_ = 0;
};
