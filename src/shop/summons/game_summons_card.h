#pragma once

#include <functional>

#include "ui/framework/base/game_ui.h"

class GameItem;

/// One card of a summon's results, face down until it is turned over. Drawn at 0.85 of its size.
class GameSummonsCard : public CGameUI {
 public:
  bool init() override;

  void setCard(GameItem* card);
  [[nodiscard]] GameItem* card() const;
  void setOpenCallback(std::function<void()> callback) { onOpen_ = std::move(callback); }
  [[nodiscard]] bool isOpened() const { return opened_; }

  /// Turns the card over, once: the turn-over effect shows the face at its event "carddraw", or, when the effect
  /// cannot be made, the face shows at once.
  void setOpenEffect();
  /// The back of a rare card.
  void setSpecialSprite();
  /// The shimmer of a card of four stars or more, once.
  void setEliteEffect();

 private:
  void onCardClick();
  void openEffectEvent(const std::string& event);
  void makeFace();

  engine::Weak<GameItem> card_;
  engine::Node* root_ = nullptr;
  engine::Sprite* back_ = nullptr;
  engine::Weak<engine::Node> face_;
  EffectHandle highGrade_;
  EffectHandle turnOver_;
  bool opened_ = false;
  std::function<void()> onOpen_;
};
