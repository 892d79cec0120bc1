#pragma once

#include <array>
#include <memory>

#include "ui/framework/base/game_ui.h"

class GameCombineFacility;
class JewelAffect;
class JewelCard;
struct DataJewelTable;

/// A row of the jeweller's list: the jewel, its time and bonuses, its materials, and whether they are held.
class JewelCombineCell : public CGameUI {
 public:
  static constexpr engine::Size kSize{640, 118};

  JewelCombineCell();
  ~JewelCombineCell() override;

  bool init() override;
  void Start() override;
  void clear() override;

  /// A null jewel leaves the row as it was.
  void onSetData(GameCombineFacility* owner, const DataJewelTable* jewel);
  void setChoice(bool chosen);

 private:
  void onSelect();

  GameCombineFacility* owner_ = nullptr;
  const DataJewelTable* jewel_ = nullptr;
  JewelCard* card_ = nullptr;
  std::array<JewelCard*, 4> materials_{};
  std::unique_ptr<JewelAffect> affect_;
};
