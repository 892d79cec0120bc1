/*
 * Draws a full card's selection marks and its chosen effects. The two mark flags are written to
 * the `GameItem` first and the overlay is then drawn from them, so `showMarks` can rebuild it at
 * any time. `SetMaterialCheck` is the exception, as it touches the overlay alone. The overlay is
 * made on first use and afterwards only shown or hidden.
 */
#include "cards/widgets/base/full_card.h"

#include <algorithm>

#include "cards/widgets/base/game_check_mark.h"
#include "engine/widgets/button.h"
#include "fx/re_skeleton_animation.h"
#include "player/cards/game_item.h"
#include "player/game_db/data_default.h"

namespace {

constexpr int kCheckMarkZOrder = 100;
constexpr std::array<std::string_view, 2> kChosenEffects{"deck_effect_card_1", "deck_effect_card_2"};

/// The last price holds for all higher grades.
int salePrice(int grade) {
  const auto& prices = gameConstants().itemSaleGold;
  // Grade 0 has to stop here, as the index below would wrap around. With three prices, grade 2
  // reads index 1 and grade 5 reads index 2, the last.
  if (grade < 1 || prices.empty()) return 0;
  return static_cast<int>(prices[std::min(prices.size(), static_cast<size_t>(grade)) - 1]);
}

}  // namespace

void FullCard::loadFullCard(std::string_view file) {
  loadLayout(file, Binding::Direct);
  showPart(parts().frame.button, false);
}

void FullCard::SetChoice(bool chosen) {
  CardWidget::SetChoice(chosen);
  for (size_t index = 0; EffectHandle & effect : chosenEffects_) {
    const std::string_view name = kChosenEffects[index++];
    if (!chosen) {
      RemoveEffect(effect);
    } else if (!effect) {
      // A handle that is still set keeps a repeated choice from starting the effect twice.
      onEffect(name, effect, {}, parts().root);
    }
  }
}

void FullCard::SetMaterialSelect(bool marked) {
  if (!card()) return;
  card()->m_bMaterialSelect = marked;
  if (marked) {
    shownCheckMark().SetCheck();
  } else {
    // The card may still be marked for sale, so the overlay is worked out anew instead of hidden.
    showMarks();
  }
}

void FullCard::SetSaleSelect(bool marked) {
  if (!card()) return;
  card()->m_bSaleSelect = marked;
  showMarks();
}

void FullCard::SetMaterialCheck(bool shown) {
  if (shown) {
    shownCheckMark().SetCheck();
  } else {
    showPart(checkMark_, false);
  }
}

void FullCard::showMarks() {
  // The sale mark wins when a card carries both.
  if (card() && card()->m_bSaleSelect) {
    shownCheckMark().SetMoney(salePrice(card()->m_nGrade));
  } else {
    SetMaterialCheck(card() && card()->m_bMaterialSelect);
  }
}

GameCheckMark& FullCard::shownCheckMark() {
  if (!checkMark_) checkMark_ = addUI<GameCheckMark>(this, kCheckMarkZOrder);
  checkMark_->setVisible(true);
  return *checkMark_;
}
