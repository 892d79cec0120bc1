#pragma once

#include <array>
#include <cstdint>

#include "management/model/jewel_deck_edit.h"
#include "ui/framework/base/game_ui.h"

/// One jewel of the list: its picture, name and how many are still free. A tap raises `JewelTapped` with its id.
class GamePlayerInfoJewel : public CGameUI {
 public:
  bool init() override;

  /// `inUse` of the `held` are placed; all placed darkens the card.
  void setJewel(uint32_t jewel, int held, int inUse);
  [[nodiscard]] uint32_t jewelId() const { return jewelId_; }

 private:
  void onTap();

  uint32_t jewelId_ = 0;
};

/// A row of the jewel list: the six jewels of one type.
class GamePlayerInfoJewelCell : public CGameUI {
 public:
  static constexpr engine::Size kSize{756, 230};

  bool init() override;
  void Start() override;

  /// Shows type `row` (0 to 5), and how many of each jewel the edited deck leaves free.
  void SetType(const JewelDeckEdit& deck, int row);

 private:
  std::array<GamePlayerInfoJewel*, JewelDeckEdit::kSlotCount> cards_{};
};

/// The name of a jewel type, 0 to 5; empty for any other.
[[nodiscard]] std::string jewelTypeName(int type);
