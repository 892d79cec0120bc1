#pragma once

#include <array>
#include <cstdint>

#include "management/model/jewel_deck_edit.h"
#include "management/widgets/bonus_summary.h"
#include "management/widgets/card_figure.h"
#include "school/facilities/jewels/jewel_affect.h"
#include "ui/framework/popups/base_popup.h"

class GameTableViewUI;
class JewelBtn;

/// The jewel deck's editor: six slots, one for each type, on the left with the representative character and the
/// bonuses of the edited deck; the jewel picked and the list of all jewels on the right. Only saving sends the deck.
class GamePlayerInfoJewelUI : public BasePopup {
 public:
  GamePlayerInfoJewelUI();

  bool init() override;
  void UiEvent() override;
  void clear() override;
  void setVisible(bool visible) override;
  /// Asks before unsaved edits are left.
  bool BackClinkQuestion() override;

  /// Edits a copy of the saved deck.
  void SetSlot();
  /// With `full`, the list starts again at the first jewel.
  void ReLoadData(bool full);

  [[nodiscard]] const JewelDeckEdit& deck() const { return deck_; }

 private:
  void CreateLeft(engine::Node* root);
  void CreateRight(engine::Node* root);
  void refresh();
  void SetSlotJewel();
  void SetSelectJewel();

  void SlotChange(uint32_t jewel, int slot);
  void Reflash();
  void SlotCardSelect(uint32_t jewel, int slot);
  void ListCardSelect(uint32_t jewel);
  void onChangeSlot(engine::Widget* sender);
  void JewelSlotChange(int slot, uint32_t oldJewel, uint32_t newJewel);
  [[nodiscard]] bool IsEquipCheck(uint32_t jewel) const;

  void onReset();
  void setAuto();
  void onComplete();
  void onSell();
  void onSellPopup();

  JewelDeckEdit deck_;
  JewelBtn* shownJewel_ = nullptr;
  uint32_t inspected_ = 0;
  JewelAffect affect_;
  GameTableViewUI* list_ = nullptr;
  uint32_t listSelection_ = 0;
  int selectedSlot_ = -1;
  engine::Node* figureHolder_ = nullptr;
  CardFigure figure_;
  std::array<engine::Button*, JewelDeckEdit::kSlotCount> emptySlots_{};
  std::array<JewelBtn*, JewelDeckEdit::kSlotCount> slotJewels_{};
  std::array<engine::Node*, JewelDeckEdit::kSlotCount> highlights_{};
  BonusSummary summary_;
};
