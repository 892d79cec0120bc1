#pragma once

#include "ui/framework/base/game_ui.h"

class Character;
class RecommendInfo;
struct sCardRecommend;

/// One of the two recommendations: the figure on its stand, the picture behind it and the panel below.
class RecommendChar : public CGameUI {
 public:
  RecommendChar(engine::Node* stand, engine::Node* picture, engine::Node* panel);
  ~RecommendChar() override;

  void Start() override;
  void clear() override;

  /// Drops the figure before: a data id without a row leaves none.
  void CreateCharacter(const sCardRecommend& entry);
  /// Walks for that long, or stands.
  void walk(float seconds);
  void stun();
  void win();
  /// The glow of the card's rarity, at once or after the delay.
  void CharacterEffect(bool idle, float delay);
  void dropCharacter();

  [[nodiscard]] RecommendInfo* info() const { return info_; }
  [[nodiscard]] engine::Node* stand() const { return stand_; }
  [[nodiscard]] Character* character() const;

 private:
  engine::Node* stand_;
  engine::Node* picture_;
  engine::Node* panel_;
  engine::Weak<Character> character_;
  int rarity_ = 0;
  RecommendInfo* info_ = nullptr;
};
