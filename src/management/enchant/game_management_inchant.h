#pragma once

#include <array>
#include <vector>

#include "engine/scene/ref.h"
#include "management/enchant/model/enchant_rules.h"
#include "management/popup/management_panel_roles.h"
#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class GameInchantSlotCharCard;
class GameInchantSlotItemCard;
class GameItem;
class InchantResultUI;
class ReSkeletonAnimation;

/// Popup 1023: raises the enchant level of one card, the target, by using up to ten material cards of its kind.
///
/// It stands on the left of the management popup, whose material list (on the right) is where the player picks the
/// materials; the popup tells this panel of each pick with `EnchantMaterialAdded` and `EnchantMaterialRemoved`. The
/// server judges each material on its own, and the answer plays one result per material (see
/// game_management_inchant_result.cpp), after which the used cards leave the inventory and the target's stats are
/// shown before and after.
class GameManagementInchant : public CGameUI, public ManagementEnchantRole {
 public:
  static constexpr int kSlots = enchant::kMaxMaterials;
  static constexpr int kStatRows = 3;

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void clear() override {}
  void WealthUpdate() override;
  /// Hiding also ends a result that is still playing, and shows an equipment target's information again.
  void setVisible(bool visible) override;

  /// The card to enchant; `mode` 0 for a character, 1 for equipment. Empties the materials and leaves the result.
  void setCardInfo(GameItem* target, int mode) override;
  /// Fills the slots, their chances and the price from the materials.
  void slotCardSetting() override;
  [[nodiscard]] GameItem* targetCard() const override;

  void AutoSelect();
  void onInchant();
  void onClear();

  [[nodiscard]] GameItem* target() const;
  [[nodiscard]] enchant::Mode mode() const { return mode_; }
  [[nodiscard]] bool isResultMode() const { return resultMode_; }
  /// The materials in the order in which they were chosen; none has left the inventory.
  [[nodiscard]] std::vector<GameItem*> materials() const;
  [[nodiscard]] enchant::Price currentPrice() const;
  /// Whether a result waits for its end step: the used cards to remove and the lock to lift.
  [[nodiscard]] bool isResultPending() const { return resultPending_; }
  /// Whether a reinforce was sent and the screen holds the lock until its answer comes.
  [[nodiscard]] bool isAwaitingAnswer() const { return awaitingAnswer_; }

 private:
  struct StatRow {
    std::array<engine::Node*, 6> nodes{};  ///< Icon holder, name, now, arrow, next, increase.
    [[nodiscard]] engine::Node* icon() const { return nodes[0]; }
    [[nodiscard]] engine::Text* text(size_t index) const;
    [[nodiscard]] engine::Node* arrow() const { return nodes[3]; }
  };

  /// The material list of the management popup, if it is built.
  [[nodiscard]] ManagementMaterialList* materialList() const;
  void redrawMaterialList() const;
  [[nodiscard]] GameItem* findCard(CardId id) const;
  [[nodiscard]] bool atTopLevel() const;

  void showResultMode(bool result);
  void setSelectCharImg();
  void setSelectCharName();
  void setSelectCharGrade();
  void setSelectCharLevel();
  void setSelectCharBattlePoint();
  void setInchantPriceIcon();
  void setInchantPrice();
  void setTargetReinforce();
  void setTargetAttribute();
  void slotCard();
  void slotRate();
  void CloseShowItemPopup();

  void eventInchantCardAdd(CardId id);
  void eventInchantCardSub(CardId id);
  void eventReinforceResult();

  // The result, in game_management_inchant_result.cpp.
  void runResultAction();
  void runEffect(engine::Node* label, ReSkeletonAnimation* effect);
  void runComplete();
  void setResultSlotUI();
  void removeCard();
  void setAffectCard();
  void setAffectChar();
  void setAffectItem();
  void effectInchantAffect();
  void runInchantEffect();
  /// The end step, once for each answer: the labels, the removal of the used cards, the stats and the lifting of the
  /// lock. Without `present` only the cards go and the lock lifts, for a result that is cut short.
  void endResult(bool present);
  /// Lifts the lock that was taken for an answer that still has not come: the screen closes, or the server refused.
  void letGoOfTheAnswer();
  void reset();

  engine::Node* charHolder_ = nullptr;
  engine::Node* charImage_ = nullptr;
  engine::Node* itemHolder_ = nullptr;
  engine::Node* itemImage_ = nullptr;
  std::array<engine::Node*, 6> stars_{};
  engine::Node* resourceIcon_ = nullptr;
  engine::Node* enchantIcon_ = nullptr;
  engine::Node* attributeIcon_ = nullptr;
  std::array<engine::Button*, 4> buttons_{};  ///< Auto select, enchant, clear, complete.
  bool resultMode_ = false;
  int previousLevel_ = 0;
  enchant::Mode mode_ = enchant::Mode::Character;
  engine::Weak<GameItem> target_;
  std::array<engine::Node*, kSlots> slotNodes_{};
  std::array<engine::Text*, kSlots> rateTexts_{};
  std::vector<engine::Weak<GameItem>> materials_;
  std::array<GameInchantSlotCharCard*, kSlots> charSlots_{};
  std::array<GameInchantSlotItemCard*, kSlots> itemSlots_{};
  std::array<InchantResultUI*, kSlots> labels_{};
  int revealedRows_ = 0;
  int filledRows_ = 0;
  std::array<StatRow, kStatRows> rows_{};
  engine::Node* resultNode_ = nullptr;
  engine::Node* preNode_ = nullptr;
  engine::Node* effectNode_ = nullptr;
  std::vector<engine::Weak<ReSkeletonAnimation>> idleEffects_;
  bool resultPending_ = false;
  /// Whether a reinforce was sent and its answer has not come: the screen holds the lock meanwhile.
  bool awaitingAnswer_ = false;
  bool lastEffectMade_ = false;
};
