#pragma once

#include <initializer_list>
#include <string_view>

#include "cards/widgets/base/card_parts.h"
#include "cards/widgets/base/game_btn.h"
#include "registry/attribute.h"
#include "registry/card_state.h"
#include "registry/ids.h"

class GameItem;
struct DataItem;

/// The body that the card widgets share. A widget adds its layout, the way it is filled and what a tap raises.
///
/// A setter does nothing when the layout lacks its part, and a value that has no icon shows none.
class CardWidget : public GameBtn {
 public:
  CardWidget();
  ~CardWidget() override;

  /// Null when it shows none, or the player no longer has it.
  [[nodiscard]] GameItem* card() const;
  [[nodiscard]] const DataItem* row() const { return row_; }
  [[nodiscard]] bool isChosen() const { return chosen_; }
  /// The button that takes the card's touches.
  [[nodiscard]] virtual engine::Button* getCardFrameButton() const { return parts_.frame.button; }

  void ButtonEnable(bool enabled) override;
  /// No card swallows touches at first.
  virtual void setSwallowTouches(bool swallow);
  /// The drag guard: whether a list card drops a tap whose finger has moved far.
  void setDontClickMove(bool ignoresDrags) override { dragGuard_ = ignoresDrags; }

  void SetChoice(bool chosen) override;
  /// Shows the state's icon, and darkens a card that is not ready.
  virtual void SetCardState(CardState state);
  virtual void SetLevel(int level);
  virtual void SetReinforce(int enchantLevel);
  void SetGrade(int grade);
  void SetRareGrade(int rarity);
  void SetAttribute(Attribute attribute);
  void SetName(std::string_view modifier, std::string_view name);
  void setDeckImg(std::string_view picture, bool grey = false);
  void SetBlackShow(bool dark);
  void SetNew(bool isNew);
  void SetLock(bool locked);
  /// The mark of equipment that someone wears.
  void SetEquip(bool worn);
  void SetZodiac(bool favoured);

 protected:
  /// How the frame button reaches `onSelect`.
  enum class Binding {
    Hooked,  ///< As any button does: with a sound, and without drags.
    Direct,  ///< Every touch, silently.
  };

  /// Adds the layout, and makes it the one that the setters write to.
  void loadLayout(std::string_view file, Binding binding);
  [[nodiscard]] const CardParts& parts() const { return parts_; }
  void useParts(const CardParts& parts) { parts_ = parts; }

  /// These remember what is shown, and hide the widget for null. They say whether there is something to show.
  bool take(GameItem* card);
  bool takeRow(const DataItem* row);
  /// Remembers the card and its row, and leaves the widget as it is.
  void remember(GameItem* card);

  /// The row's picture and two texts, on its rarity's colour.
  void showPortrait(const DataItem& row);
  /// A character's square picture, on its rarity's colour.
  void showFace(DataId character);
  void showRarityColour(int rarity);
  /// Gives the widget the size of that part, or else of the frame, at its present scale, and returns that.
  engine::Size fitContentSize(const engine::Node* part = nullptr);

  /// Hears every phase of a touch on the frame, and calls `onButtonEnd` for a tap.
  virtual void onSelect(engine::Widget* sender, engine::TouchPhase phase);
  virtual void onButtonEnd(engine::Widget* /*button*/) {}
  /// Whether the touch that has just ended moved too far for a tap.
  [[nodiscard]] bool wasDragged() const;
  [[nodiscard]] bool hasDragGuard() const { return dragGuard_; }
  /// Whether the drag guard drops that touch. One that the guide relays always counts.
  [[nodiscard]] bool isTapDropped() const { return dragGuard_ && !c_bGuideTounch && wasDragged(); }
  /// Raises the events in order, each with the card's server id. Without a card it raises none.
  void raiseWithCard(std::initializer_list<EventId> events) const;

 private:
  CardParts parts_;
  engine::Weak<GameItem> card_;
  const DataItem* row_ = nullptr;
  bool chosen_ = false;
  bool dragGuard_ = false;
  bool still_ = false;
};
