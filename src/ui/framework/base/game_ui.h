#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/screen_range.h"
#include "engine/scene/node.h"
#include "events/event_handler.h"
#include "registry/event_id.h"
#include "ui/framework/base/button_handler.h"

namespace engine {
class Button;
class ListView;
class LoadingBar;
class MultiTouchListener;
class Sprite;
class Text;
class TouchListener;
}  // namespace engine

class BaseLayer;
class ButtonBindings;
class GameInputNumPopup;
class ReSkeletonAnimation;
enum class ShaderIndex;

/// What stands in front of the screens that pass by themselves, which they wait for.
struct PassingWaits {
  bool celebration = false;  ///< A celebration, such as of a level reached, fills the middle of the screen.
  bool answer = false;       ///< A screen waits for the player's answer.
};

/// The base of every screen, popup, HUD piece and list cell; docs/screens.md shows how to write one.
///
/// What takes a node's `name` looks for it at and below `parent`, or in the whole screen when that is null. When the
/// node is missing or of another kind, the miss goes to the diagnostics, nothing changes and the result is null.
/// What takes the node itself ignores null.
class CGameUI : public engine::Node {
 public:
  /// Gets the number, and the name of the edited node's parent.
  using NumberCallback = std::function<void(int value, const std::string& fieldName)>;
  using EffectHandle = engine::Weak<ReSkeletonAnimation>;

  /// A button that spends gems.
  struct sUsedJam {
    std::string priceTextName;
    ButtonHandler callback;
    std::function<bool()> check;
  };

  /// True while the guide's overlay forwards a touch, which then counts wherever it ended.
  static inline bool c_bGuideTounch = false;

  CGameUI();
  ~CGameUI() override;

  // Life

  /// Makes a screen and runs its `init` and `UiEvent`; null when `init` fails. The caller starts and places it.
  template <std::derived_from<CGameUI> T, class... Args>
  [[nodiscard]] static engine::Ref<T> CreateUI(BaseLayer* owner, Args&&... args) {
    engine::Ref<T> screen = engine::make<T>(std::forward<Args>(args)...);
    return static_cast<CGameUI&>(*screen).setUp(owner) ? screen : nullptr;
  }

  /// Makes a part of this screen, starts it and adds it to `holder`, or to the screen itself.
  template <std::derived_from<CGameUI> T>
  T* addUI(engine::Node* holder = nullptr, int zOrder = 0) {
    const engine::Ref<T> part = CreateUI<T>(ownerLayer());
    if (!part) return nullptr;
    static_cast<CGameUI&>(*part).Start();
    (holder ? holder : this)->addChild(part, zOrder);
    return part;
  }

  /// Registers the screen's event handlers; see `onEvent`.
  virtual void UiEvent() {}
  /// Fills the screen, once. What must be refreshed at every showing belongs in `setVisible`.
  virtual void Start() {}
  /// Drops the screen's event handlers and button bindings.
  virtual void clear();

  /// Set before `init` runs. Null once the layer is gone.
  [[nodiscard]] BaseLayer* ownerLayer() const;
  void setOwnerLayer(BaseLayer* layer);

  /// Handles a UI event with a lambda, or a member, whose parameters are the values of the payload.
  template <class Function>
  void onEvent(EventId id, Function function) {
    addEventHandler(id, eventHandler(std::move(function)));
  }
  template <class Screen, class Result, class... Parameters>
  void onEvent(EventId id, Result (Screen::*method)(Parameters...)) {
    addEventHandler(id, eventHandler(static_cast<Screen*>(this), method));
  }

  // Hooks

  virtual void OnButton(CGameUI* /*sender*/) {}
  /// An animation of `setTimelineAni` has reached its last frame.
  virtual void TimelineAniEnd() {}
  /// The last step of shrinking away: hides the screen and restores its scale.
  virtual void HideScaleEnd();
  virtual void BackClick() {}
  /// Whether, while shown, the screen waits for the player's answer on buttons that a notice sliding in would lie on:
  /// the notice then waits for it to close.
  [[nodiscard]] virtual bool asksTheAnswer() const { return false; }
  /// What a screen that passes by itself, such as a notice, may wait for, as its layer tells it: see
  /// `BaseLayer::holdPassing`. The base waits for nothing.
  virtual void waitFor(PassingWaits /*waits*/) {}
  /// A list cell takes what it shows.
  virtual void SetItem(engine::Object* /*item*/) {}
  virtual void setDontClickMove(bool /*ignoresDrags*/) {}
  virtual void SetListView() {}
  virtual void WealthUpdate() {}
  /// True when the screen has dealt with a step back itself and must stay open.
  virtual bool BackClinkQuestion() { return false; }

  // Layouts and nodes

  /// A copy of a layout at a screen anchor, named after its file. Never null: a layout that cannot be loaded is logged
  /// as an error and gives an empty node.
  [[nodiscard]] static engine::Ref<engine::Node> getCSS(std::string_view file,
                                                        SCREEN_RANGE anchor = SCREEN_RANGE::Center);
  /// The same, as a child of the screen.
  engine::Node* addCSS(std::string_view file, SCREEN_RANGE anchor = SCREEN_RANGE::Center, int zOrder = 0);

  /// A node that has to be there: `get<Text>("num")`. For one that may be absent there is the silent `find`.
  template <class T = engine::Node>
  [[nodiscard]] T* get(std::string_view name, engine::Node* parent = nullptr) {
    T* node = dynamic_cast<T*>(search(name, parent));
    if (!node) reportMissing(name, parent);
    return node;
  }
  engine::Node* setNodeVisible(std::string_view name, bool visible, engine::Node* parent = nullptr);
  void setNodeAction(std::string_view name, engine::Action* action, engine::Node* parent = nullptr);
  /// Where the node's origin lies in the owner layer's tiers.
  [[nodiscard]] engine::Vec2 LayerPos(const engine::Node* node) const;
  /// Removes the first node of that name if it is a direct child.
  void removeNode(std::string_view name);
  static void ChildShow(engine::Node* node, bool visible);

  /// These stop the actions of a layout's root and play its timeline. A loop starts again from frame 0. The root of a
  /// layout that cannot be loaded plays nothing, and its actions go on.
  void setTimelineAni(engine::Node* root, bool loop);
  void setTimelineAni(engine::Node* root, int firstFrame, int lastFrame, bool loop);
  static void setTimelinePause(engine::Node* root, int frame);
  /// Fades out and in for ever; two nodes that start differently take turns.
  static void setBlinkAction(engine::Node* node, bool visibleFirst);

  // Texts

  engine::Text* setText(std::string_view name, std::string_view text, engine::Node* parent = nullptr);
  engine::Text* setText(std::string_view name, std::integral auto number, engine::Node* parent = nullptr) {
    return setText(name, std::to_string(number), parent);
  }
  /// With one decimal.
  engine::Text* setText(std::string_view name, double number, engine::Node* parent = nullptr);
  /// "1,234,567"; a fraction is cut off.
  engine::Text* setTextMoney(std::string_view name, int64_t amount, engine::Node* parent = nullptr);
  static engine::Text* setTextMoney(engine::Text* text, int64_t amount);
  static engine::Text* setTextMoney(engine::Text* text, std::floating_point auto amount) {
    return setTextMoney(text, static_cast<int64_t>(amount));
  }
  /// "(X:12/Y:7)".
  engine::Text* setTextPos(std::string_view name, engine::Vec2 tile, bool brackets, engine::Node* parent = nullptr);
  /// "01:30:00", or "2d 07h".
  engine::Text* setTextDay(std::string_view name, int64_t seconds, engine::Node* parent = nullptr);
  /// "[Name]" in white, or a grey "no guild".
  engine::Text* setGuildName(std::string_view name, std::string_view guild, engine::Node* parent = nullptr);
  static engine::Text* setGuildName(engine::Text* text, std::string_view guild);
  engine::Text* setTextColor(std::string_view name, engine::Color color, engine::Node* parent = nullptr);
  engine::Text* setTextColor(std::string_view name, std::string_view rrggbb, engine::Node* parent = nullptr);
  engine::Text* setTextOutLine(std::string_view name, engine::Color color, float width, engine::Node* parent = nullptr);

  // Pictures. A `picture` is the name of a sheet's frame or else of a file; `clearFirst` removes all children first.

  engine::Sprite* setSpriteVisible(std::string_view name, bool visible, engine::Node* parent = nullptr);
  engine::Sprite* setSpriteAction(std::string_view name, engine::Action* action, engine::Node* parent = nullptr);
  engine::Sprite* setSpriteFrameName(std::string_view name, std::string_view picture, engine::Node* parent = nullptr);
  static engine::Sprite* changeSprite(std::string_view file, engine::Sprite* sprite, bool clearFirst = false);
  static engine::Sprite* changeSpriteFrame(std::string_view picture, engine::Sprite* sprite, bool clearFirst = false);
  [[nodiscard]] static engine::Ref<engine::Sprite> cloneSprite(const engine::Sprite* sprite);

  /// These add a sprite to a holder node. An empty `picture` adds none.
  static engine::Sprite* setAddNodeSprite(std::string_view file, engine::Node* holder, bool clearFirst = true);
  static engine::Sprite* setAddNodeSpriteFrame(std::string_view picture, engine::Node* holder, bool clearFirst = true);
  /// Shows only the middle of the frame.
  static engine::Sprite* setAddNodeSpriteRectFrame(std::string_view frame, engine::Node* holder, engine::Size size,
                                                   bool clearFirst = true);
  /// Keeps a large picture of "Img/ui/lobbybg/" in the holder while `parent` is visible, and frees it otherwise.
  engine::Sprite* setAddNodeBackSprite(std::string_view file, std::string_view holderName,
                                       engine::Node* parent = nullptr);
  /// Shows the icon of an item row or a character row. An id without a row changes nothing.
  virtual void setRepresent(engine::Node* holder, int id, bool isItem);
  /// Rarities run from 0 (N) to 3 (SSR).
  static engine::Sprite* SetRareLevel(engine::Node* holder, int rarity, bool gachaForm = false);

  // Badges and effects

  /// Shows or removes the mark for "something new", by default in the node's top left corner.
  static ReSkeletonAnimation* AddAlarmSpine(engine::Node* node, bool show);
  static ReSkeletonAnimation* AddAlarmSpine(engine::Node* node, engine::Vec2 position, bool show);
  static void RemoveAlarmSpine(engine::Node* node) { RemoveChildSpine(node); }
  /// Removes the node's first child that is an effect.
  static void RemoveChildSpine(engine::Node* node);
  /// A toggle: removes the effect that the handle holds, or else creates one.
  ReSkeletonAnimation* onEffect(std::string_view effect, EffectHandle& handle, engine::Vec2 position,
                                engine::Node* parent = nullptr);
  static void RemoveEffect(EffectHandle& handle);
  ReSkeletonAnimation* addSpineAni(std::string_view holderName, std::string_view skeleton, std::string_view animation,
                                   bool loop, float scale = 1, engine::Node* parent = nullptr);

  // Gauges and countdowns. Each replaces whatever its widget was doing. Times are seconds.

  static void LoadingtoGauge(engine::LoadingBar* bar, float toPercent, float duration);
  static void LoadingtoGauge(engine::LoadingBar* bar, float fromPercent, float toPercent, float duration);
  /// The bar of a timed job, which is full when the job ends.
  static void RemainTimeProgress(engine::LoadingBar* bar, int64_t remaining, int64_t total);
  /// The same for a job whose last minutes can be skipped for free: then "button_acc_free" and "progress_free", below
  /// the bar's grandparent, take the place of the speed-up button and the bar.
  void RemainTimeFreeChangeProgress(engine::LoadingBar* bar, int64_t remaining, int64_t total, engine::Text* timeText,
                                    engine::Button* speedUp, ButtonHandler onFree);
  static void RemainTimeFreeChangeStop(engine::LoadingBar* bar);
  /// Counts down as "01:30:00", or else as "90:00".
  static void RemainTimeAction(engine::Text* text, int64_t remaining, bool hoursForm = true,
                               std::function<void()> then = {});
  /// Counts "7/10" up to the maximum.
  static void CollectMaxPerAction(engine::Text* text, float duration, int remaining, int maximum,
                                  std::function<void()> then = {});

  // Buttons

  /// A hooked button plays its sound, and ignores touches while a popup opens, drags, and taps that end outside its
  /// list. One that is not hooked hears everything, silently.
  engine::Button* addBtnFunc(std::string_view name, ButtonHandler handler, engine::Node* parent = nullptr,
                             bool hook = true);
  template <class Screen, class Result, class... Parameters>
  engine::Button* addBtnFunc(std::string_view name, Result (Screen::*method)(Parameters...),
                             engine::Node* parent = nullptr, bool hook = true) {
    return addBtnFunc(name, ButtonHandler{static_cast<Screen*>(this), method}, parent, hook);
  }
  /// The hooked binding, for a widget at hand.
  void hookButton(engine::Widget* button, ButtonHandler handler);
  engine::Button* addBtnClosePopup(std::string_view name, engine::Node* parent = nullptr);
  /// A button that asks before it spends the gems that its price text shows. `spend` runs when the player agrees;
  /// `check` may refuse before anything is asked.
  engine::Button* addUsedJamBtnFunc(std::string_view name, std::string_view priceTextName, ButtonHandler spend,
                                    engine::Node* parent = nullptr, std::function<bool()> check = {});
  /// An empty name brings the common sound back.
  void SetButtonSound(engine::Widget* button, std::string_view sound);
  engine::Button* setBtnCallName(std::string_view name, std::string_view callbackName, engine::Node* parent = nullptr);
  /// Also binds the button, without the hook.
  engine::Button* setBtnCallNameFunc(std::string_view name, std::string_view callbackName, ButtonHandler handler);

  virtual void onButtonHookEvent(engine::Widget* sender, engine::TouchPhase phase);
  virtual void onButtonUsedJam(engine::Widget* sender, engine::TouchPhase phase);
  void onUsedJamComplete(engine::Widget* button);
  /// Steps back in a layer that keeps a history, and hides the screen in any other.
  virtual void onClosePopup(engine::Widget* sender, engine::TouchPhase phase);
  virtual void onButtonNone(engine::Widget* /*sender*/, engine::TouchPhase /*phase*/) {}
  /// Answers that the feature is not open yet.
  virtual void onButtonDontCBT(engine::Widget* sender, engine::TouchPhase phase);

  static void BtnSelect(engine::Button* button, bool selected);
  /// Makes one of the tabs look chosen, and gives its index or -1.
  static int ButtonTabEnable(const engine::Widget* chosen, std::span<engine::Button* const> tabs);
  /// Also shows one text on the chosen tab and another on the rest.
  static int ButtonTabEnableTextOn(const engine::Widget* chosen, std::span<engine::Button* const> tabs,
                                   std::string_view chosenText, std::string_view otherText);
  static void onButtonShader(engine::Button* button, ShaderIndex shader);
  /// Adds the node to the list inside a widget of its size; -1 appends.
  static void AddListView(engine::Node* node, engine::ListView* list, int index = -1);

  /// False when the node is in a table and the point, or the end of the button's touch, lies outside that table.
  [[nodiscard]] static bool IsTebleViewCellTouch(const engine::Node* node, engine::Vec2 world);
  [[nodiscard]] static bool IsTebleViewCellTouch(const engine::Node* button);
  [[nodiscard]] static bool IsNodeContainsPoint(const engine::Node* node, engine::Vec2 world);

  // Touches

  /// Turns the `onTouch...` calls on or off; they come even while the screen is hidden. They come at the turn of
  /// `node`, or of the screen. A modal popup says `TouchInit(visible)` in its `setVisible`.
  void TouchInit(bool on, engine::Node* node = nullptr, bool swallow = true);
  /// The same for `onMultTouch...`.
  void MultTouchInit(bool on);
  /// Keeps touches below the top bar from what lies behind the screen; they go to `onTouchPopup`.
  engine::Widget* TouchLock();
  /// Adds a touch blocker of about the node's size to the node, or else behind the screen.
  virtual void DontTouch(engine::Node* node, bool onNode);

  virtual void onTouchPopup(engine::Widget* /*sender*/, engine::TouchPhase /*phase*/) {}
  virtual bool onTouchBegan(const engine::Touch& /*touch*/) { return true; }
  virtual void onTouchMoved(const engine::Touch& /*touch*/) {}
  virtual void onTouchEnded(const engine::Touch& /*touch*/) {}
  virtual void onTouchCancelled(const engine::Touch& /*touch*/) {}
  virtual void onMultTouchBegan(std::span<const engine::Touch> /*touches*/) {}
  virtual void onMultTouchMoved(std::span<const engine::Touch> /*touches*/) {}
  virtual void onMultTouchEnded(std::span<const engine::Touch> /*touches*/) {}
  virtual void onMultTouchCancelled(std::span<const engine::Touch> /*touches*/) {}

  // The number pad

  /// Lets the player type the number that `target` shows in its "num_input" text.
  GameInputNumPopup* ShowNumberPad(engine::Node* target, NumberCallback callback, bool moneyFormat, int minimum,
                                   int maximum);
  void CloseNumberPad();

 private:
  bool setUp(BaseLayer* owner);
  void addEventHandler(EventId id, EventHandler handler);
  [[nodiscard]] engine::Node* search(std::string_view name, engine::Node* parent);
  void reportMissing(std::string_view name, const engine::Node* parent) const;
  [[nodiscard]] ButtonBindings& bindings();

  engine::Weak<BaseLayer> ownerLayer_;
  engine::Weak<engine::TouchListener> touchListener_;
  engine::Weak<engine::MultiTouchListener> multiTouchListener_;
  engine::Weak<GameInputNumPopup> numberPad_;
  std::unique_ptr<ButtonBindings> bindings_;
};
