#pragma once

#include "ui/framework/base/game_ui.h"

struct sCardRecommend;

/// The panel under a recommended character: its name, rarity and stars, and the free and premium scouts.
class RecommendInfo : public CGameUI {
 public:
  static constexpr int kFreeScouts = 3;
  static constexpr int kMaxStars = 6;

  bool init() override;

  /// `slot` counts from 0.
  void setRecommendInfo(const sCardRecommend& entry, int slot);
  [[nodiscard]] int premiumPrice() const { return premiumPrice_; }

  void onFreeScout();
  void onPremiumScout();

 private:
  void setButtonPremiumValue();
  void setState();

  engine::Button* free_ = nullptr;
  engine::Button* premium_ = nullptr;
  int number_ = -1;
  int dataId_ = -1;
  int stars_ = -1;
  int freeLeft_ = -1;
  int result_ = -1;
  int rarity_ = -1;
  int premiumPrice_ = 0;
};
