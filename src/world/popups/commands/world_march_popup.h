#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "net/requests/world_move_soldier.h"
#include "player/cards/card_list.h"
#include "registry/deck_type.h"
#include "registry/event_id.h"
#include "registry/message_id.h"
#include "registry/world_move.h"
#include "ui/framework/popups/world_map_game_popup.h"
#include "world/map/objects/world_object.h"

class GameDeckSettingCell;
class GameWorldSoldierReady;

/// What sets one march popup apart from the others.
struct MarchPopupShape {
  std::string_view layout;
  std::string_view blocker;   ///< The node as large as the window, behind which touches stop.
  std::string_view deckNode;  ///< "node_char_{}", for the slots from 1.
  int slots = 5;
  eDeckSettingType deckMode{};
  EventId deckPicked{};
  std::string_view battlePointText;
  bool wholeCardPoints = false;  ///< Each card's battle point is cut to a whole number before it is added.
  bool darkens = false;          ///< Over a darkened screen.
};

/// The body that the popups which prepare a march share: a target on a tile, a row of deck slots which the automatic
/// choice or the deck popup fills, the soldiers when the march takes any, and the send that closes everything.
///
/// A derived popup fills its own texts in `setWorldPos`, and sends from its own buttons:
///
///     if (!hasCards()) return refuse(MessageId::DeckEmpty);
///     if (!targetOf(WorldObjectType::Monster)) return;  // it has gone: the popup closed
///     ...send...
///     finishSending();
class WorldMarchPopup : public WorldMapGamePopup {
 public:
  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;

  /// One id for each slot, 0 for an empty one.
  [[nodiscard]] const std::vector<CardId>& cards() const { return march_.vecCard; }
  [[nodiscard]] const sWorldMoveSoldier& march() const { return march_; }
  [[nodiscard]] int grades() const { return grades_; }
  [[nodiscard]] double deckBattlePoint() const { return battlePoint_; }
  [[nodiscard]] engine::Vec2 tile() const { return tile_; }
  [[nodiscard]] GameWorldSoldierReady* soldiers() const { return soldiers_; }

 protected:
  explicit WorldMarchPopup(const MarchPopupShape& shape) : shape_{shape} {}

  // The target

  /// What stands on the popup's tile now, when it is of that kind; else the popup closes and gives null.
  WorldObject* targetOf(std::initializer_list<WorldObjectType> kinds);
  template <class Kind>
  Kind* targetAs(WorldObjectType kind) {
    return static_cast<Kind*>(targetOf({kind}));
  }
  /// Hides the popup without a step back, for a target that is not there.
  void dismiss();

  // The deck

  /// Shows the cards in the slots, from the first; slots past them are emptied. The card ids follow the slots.
  void settingDeckInfo(std::span<GameItem* const> cards);
  /// The same for ids from the deck popup: an id that names no card of the player leaves its slot empty.
  void setDeckIds(std::span<const CardId> ids);
  void emptyDeck();
  /// The automatic choice; false, with a message and the deck as it was, when no card can go.
  bool setAutoDeck();
  /// The cards that the automatic choice takes, best first.
  [[nodiscard]] virtual CardList makeAutoDeckList() const;
  void openDeckPopup(eDeckSettingType mode);
  [[nodiscard]] bool hasCards() const;
  /// The deck has changed: its battle point is shown, and the soldier panel learns its limit.
  virtual void deckChanged();
  virtual void CharCardDeckSetting(std::vector<CardId> ids);

  // Parts of the layout

  /// The panel of the soldiers, in the layout's "listview_soldier".
  void setSoldierReady(std::string_view battlePointText);
  /// The time from the player's school to the tile, and the speed bonus.
  void showTravelTime(engine::Vec2 target, std::string_view timeText, std::string_view bonusText);
  void refuse(MessageId message);
  /// On the tutorial's map the march is only played there; false on the real map.
  bool marchOnTutorialMap(eWorld_Move kind);
  /// All popups close, this one with them.
  void finishSending();

  [[nodiscard]] int slotCount() const { return shape_.slots; }

  sWorldMoveSoldier march_;
  engine::Vec2 tile_;
  GameWorldSoldierReady* soldiers_ = nullptr;

 private:
  MarchPopupShape shape_;
  std::vector<GameDeckSettingCell*> cells_;
  int grades_ = 0;
  double battlePoint_ = 0;
};
