#pragma once

#include "mail/model/recon_detail.h"
#include "ui/framework/base/game_ui.h"

/// One defender that the scouts saw: face, attribute and rarity icons, stars, level and enchantment.
class GamePostDetailReconCard : public CGameUI {
 public:
  static constexpr int kMostStars = 6;

  bool init() override;

  /// Replaces all that the card showed. Without an item row the icons stay empty and no star shows.
  void SetInfo(const PostDetailRecon::sDefenceDeck& card);

  void setStar(int stars);
  /// 0 rock, 1 scissors, 2 paper; any other shows no icon.
  void SetAttribute(int attribute);
  /// 0 to 3; any other shows no icon.
  void SetRareGrade(int rarity);
  void SetReinforce(int enchantLevel);
  void SetLevel(int level);
  void setCharType(DataId character);

 private:
  engine::Node* face_ = nullptr;
  engine::Node* levelPanel_ = nullptr;
  engine::Node* attributeIcon_ = nullptr;
  engine::Node* rarityIcon_ = nullptr;
  engine::Node* enchantIcon_ = nullptr;
  std::array<engine::Node*, kMostStars> stars_{};
};
