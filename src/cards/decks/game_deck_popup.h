#pragma once

#include <span>
#include <vector>

#include "registry/deck_type.h"
#include "registry/ids.h"
#include "ui/framework/lobby/lobby_roles.h"
#include "ui/framework/popups/base_popup.h"

class GameDeckInfo;
class GameDeckList;
class GameItem;

/// The one screen in which cards are put into a deck: the slots on the left, the player's cards on the right.
///
/// The first four modes are the decks that the server saves. In the others it puts a deck together for the screen that
/// opened it, which gets the slots in the mode's `...DeckPicked` event:
///
///     auto* popup = GameDeckPopup::open(*ownerLayer(), eDeckSettingType::Boss, true);
///     popup->setTargetTile(tile);
///     popup->setSlotDeck(cards);
///
/// Every showing starts again from the stored decks.
class GameDeckPopup : public BasePopup, public LobbyDeckPopup {
 public:
  /// The payload of `EventId::DeckStep`.
  enum class Step { Previous = 0, Next = 1 };

  /// Null outside the lobby.
  static GameDeckPopup* open(BaseLayer& layer, eDeckSettingType mode, bool hidePrevious);

  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;
  /// Offers to save when any of the saved decks has been changed.
  bool BackClinkQuestion() override;

  void setPopupMode(eDeckSettingType mode) override;
  [[nodiscard]] eDeckSettingType popupMode() const override { return mode_; }
  [[nodiscard]] bool isSavedKind() const;

  // What the opener leaves with the popup
  /// One id for each slot; what names no card shows as an empty slot.
  void setSlotDeck(std::span<const CardId> cards);
  void setTargetTile(engine::Vec2 tile) { targetTile_ = tile; }
  [[nodiscard]] engine::Vec2 targetTile() const override { return targetTile_; }
  void setMusterID(MusterId muster) { muster_ = muster; }
  [[nodiscard]] MusterId musterId() const { return muster_; }
  void setGlobalEventType(int jobKind) { jobKind_ = jobKind; }
  [[nodiscard]] int globalEventType() const { return jobKind_; }

  // The working decks, with 0 for an empty slot
  [[nodiscard]] const std::vector<CardId>& getSlotList() const { return getSlotList(mode_); }
  [[nodiscard]] const std::vector<CardId>& getSlotList(eDeckSettingType mode) const;
  void addSlotCard(int slot, GameItem& card);
  void subSlotCard(CardId card);
  void setBattlePoint();

  // Choosing
  /// The card that waits for a slot, or null.
  [[nodiscard]] GameItem* chosenCard() const;
  /// Makes this the chosen card, and the only one that the list shows so. Null chooses none.
  void setListCardSelect(GameItem* card);
  /// Whether the deck holds a card of the same character.
  [[nodiscard]] static bool isCheckOverlapType(std::span<const CardId> deck, const GameItem& card);
  [[nodiscard]] static bool isCheckNormal(const GameItem& card);

 private:
  void eventlistCharSelect(CardId id);
  void eventNextDeck(Step step);
  void eventChoiceDeck(int savedDeck);
  void eventChoiceSub(CardId inSlot);
  void eventSave();
  void eventDeckListFocusing();
  void eventDeckSlotFocusing(int slot);

  void doubleTouchCard(GameItem& card);
  void takeOut(CardId card);
  void cardChangeMsgPopup(CardId id, int slot);
  void questionPopupClose();

  GameDeckList* list_ = nullptr;
  GameDeckInfo* deck_ = nullptr;
  eDeckSettingType mode_ = eDeckSettingType::Stage;
  engine::Weak<GameItem> chosen_;
  engine::Vec2 targetTile_;
  MusterId muster_ = 0;
  int jobKind_ = 0;
};
