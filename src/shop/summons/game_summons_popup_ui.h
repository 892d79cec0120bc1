#pragma once

#include <vector>

#include "ui/framework/lobby/lobby_roles.h"
#include "ui/framework/popups/game_popup.h"

class GameItem;
class GameSummonsCard;

/// The results of a summon: the backdrop opens, the cards are dealt face down onto their places and turned over one
/// by one or all at once, and then the player summons the same again, goes to the cards, or back to the summons.
/// The lobby starts each presentation with `setOpen`, when a summon's reply has filled `ItemManager::m_NewCardList`.
class GameSummonsPopupUI : public GamePopup, public LobbySummonResultPopup {
 public:
  /// The steps of a presentation, which the cards read too.
  static constexpr int kOpening = 0;
  static constexpr int kDealing = 1;
  static constexpr int kFaceDown = 2;
  static constexpr int kAllOpen = 3;
  static inline int m_nSummonStep = kOpening;

  ~GameSummonsPopupUI() override;

  bool init() override;
  void setVisible(bool visible) override;
  void setOpen() override;
  bool onTouchBegan(const engine::Touch& touch) override;

  void onClickAgain();
  void onAllOpenCard();
  void onGotoChar();
  void onGotoItem();
  void onGotoSummons();

  /// What the last presentation showed: characters or equipment, one card or eleven.
  [[nodiscard]] bool isCharacterSummon() const { return characters_; }
  [[nodiscard]] bool isSingle() const { return single_; }

 private:
  void createBackground();
  void OpenComplete();
  void layOutCards();
  GameSummonsCard* addCard(GameItem* card, size_t entry, int zOrder);
  void onDirectionEffect();
  void onCardMoveEnd(GameSummonsCard& card);
  void onDirectionMoveEnd();
  void onOpenCard();
  void setButtonStep();
  void setButton();
  void removeCards();
  void gotoCards(int listMode);

  std::vector<engine::Node*> places_;
  std::vector<engine::Weak<GameSummonsCard>> cards_;
  int movedCount_ = 0;
  bool characters_ = true;
  bool single_ = true;
  engine::Node* spine_ = nullptr;
  engine::Button* again_ = nullptr;
  engine::Button* skip_ = nullptr;
  engine::Button* itemManage_ = nullptr;
  engine::Button* charManage_ = nullptr;
  engine::Button* summons_ = nullptr;
  EffectHandle opening_;
  EffectHandle idle_;
};
