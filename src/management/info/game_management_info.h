#pragma once

#include <array>
#include <string>

#include "engine/scene/ref.h"
#include "management/widgets/card_figure.h"
#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

class Character;
class GameCardItemFrameSquare;
class GameItem;
class GameManagementPopup;
struct DataAffect;

/// The left half of the management popup: one of the player's characters, with its figure, stats, skills and
/// equipment slots, and what can be done with it: make it the representative, lock it, take it out of its decks,
/// level it up, enchant it, grow its grade, look it up in the book.
///
/// Without a card, or without a figure for it, the panel shows nothing of it and its buttons do nothing.
class GameManagementInfo : public CGameUI {
 public:
  static constexpr int kStatCount = 8;
  static constexpr int kSlotCount = 4;

  explicit GameManagementInfo(GameManagementPopup& popup) : popup_{popup} {}
  ~GameManagementInfo() override;

  bool init() override;
  void UiEvent() override;
  /// Hiding lets the figure and the card picture go.
  void setVisible(bool visible) override;
  void clear() override;

  /// Shows the card; null shows none.
  void settingCharInfo(GameItem* card);
  /// The slots that hold a piece show it when tapped.
  void selectDisableItem();
  /// The slots that hold a piece offer to swap it for the piece on show.
  void selectActiveItem();

  [[nodiscard]] GameItem* card() const { return card_.get(); }
  [[nodiscard]] Character* figure() const;
  [[nodiscard]] GameCardItemFrameSquare* slot(int index) const { return slots_[index]; }

  /// The eight stat texts, from the figure's HP, attack and defence and the rest of the summed stats.
  [[nodiscard]] static std::array<std::string, kStatCount> statTexts(float hp, float atkMin, float atkMax, float def,
                                                                     const DataAffect& affect);
  /// Which of the eight stat lines the worn pieces raise, by their own extra stats or by their sets.
  [[nodiscard]] static std::array<bool, kStatCount> raisedLines(const GameItem& card);

 private:
  void showNoCard();
  void setSpineCharacter();
  void setBattlePoint();
  void setIcons();
  void setSkill();
  void setCharStar();
  void setActions(int level, int top);
  void setZodiac();
  void setCardImg();
  void setStatus();
  void setItemAffectColor();
  void setCharEquipItem();
  void setButtons();
  void setSlotsMode(int mode);
  void removeFigure();
  void dropCardPicture();

  void onCharMain();
  void onCharLock();
  void onDeckReset();
  void onCharLevelUp();
  void onCharGradeUp();
  void onCharInchant();
  void onGotoIllustrate();
  void onIllustrate();
  /// The message for a card that is busy, or false when it is ready.
  bool refuseBusy(const GameItem& card);

  void eventRepresent(bool changed);
  void eventLock();
  void eventEquipment();
  void eventShowChar(CardId id);

  GameManagementPopup& popup_;
  engine::Weak<GameItem> card_;
  CardFigure figure_;
  engine::Node* cardFront_ = nullptr;
  std::string cardPicture_;
  std::array<GameCardItemFrameSquare*, kSlotCount> slots_{};
};
