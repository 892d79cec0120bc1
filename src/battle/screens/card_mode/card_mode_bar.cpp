/*
 * Lays out deck cards from the left and skill buttons from the right, and pairs a deck card with a
 * button while its character is out. The pairing lives in `skillButtons_`, where a null `deckCard`
 * means a free button. A card's `cardMode` number has two uses: the place in the deck for a deck
 * card, and the fighter's instance id for a skill button in use.
 */
#include "battle/screens/card_mode/card_mode_bar.h"

#include <algorithm>

#include "cards/widgets/battle/game_card_mode_btn.h"
#include "common/game_share.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"

using engine::Vec2;

namespace {

constexpr float kMargin = 12;
constexpr float kBarHeight = GameCardModeBtn::kSize.height + 2 * kMargin;
constexpr float kCardSpacing = GameCardModeBtn::kSize.width + kMargin;
/// From the middle of the bar to its outermost cards.
constexpr float kOuterX = 560;

Vec2 deckPlace(int index) {
  return {-kOuterX + kCardSpacing * static_cast<float>(index), kBarHeight / 2};
}

GameCardModeBtn* addCard(CGameUI& bar, GameCardModeBtn::CardType type, std::string_view name) {
  auto* card = bar.addUI<GameCardModeBtn>();
  card->setName(name);
  card->setCardType(type);
  for (const char* gauge : {"bg_char_hp", "bg_char_skill_cooltime"}) card->setNodeVisible(gauge, false);
  return card;
}

}  // namespace

bool CardModeBar::init() {
  const float scale = CGameShare::getInstancePtr()->GetLayerUIScale();
  setScale(scale);
  setPosition(getPositionTarvo(SCREEN_RANGE::InsetCenterBottom) * scale);
  const auto deck = ItemManager::getInstancePtr()->inventory().GetCharInGameCard(eDeckSettingType::Stage);
  for (int index = 0; GameItem * item : deck) {
    auto* card = addCard(*this, GameCardModeBtn::CardType::Deck, fmt::format("deck_card_{}", index));
    card->setGameItem(item);
    // Must come before `putBack`, which finds the place from this number.
    card->setCardMode(index++);
    putBack(*card);
  }
  for (int index = 0; SkillButton & button : skillButtons_) {
    button.widget = addCard(*this, GameCardModeBtn::CardType::Skill, fmt::format("skill_card_{}", index));
    // Mirrors the deck's places: the first button is at +560, and the next one further in.
    button.widget->setPosition({-deckPlace(index++).x, kBarHeight / 2});
    button.widget->reset();
  }
  return true;
}

void CardModeBar::carry(GameCardModeBtn& card, Vec2 world) const {
  card.setPosition(toLocal(world));
}

void CardModeBar::putBack(GameCardModeBtn& card) {
  card.setPosition(deckPlace(card.cardMode()));
}

bool CardModeBar::isOnField(Vec2 world) const {
  // The bar's own y runs up from its lower edge, so a point exactly at the bar's height is not yet
  // on the field.
  return toLocal(world).y > kBarHeight;
}

bool CardModeBar::hasFreeSkillButton() const {
  return std::ranges::count(skillButtons_, nullptr, &SkillButton::deckCard) > 0;
}

void CardModeBar::takeSkillButton(GameCardModeBtn& deckCard, InstanceId fighter) {
  const auto button = std::ranges::find(skillButtons_, nullptr, &SkillButton::deckCard);
  // With no button free nothing changes, and the deck card stays in view.
  if (button == skillButtons_.end()) return;
  button->deckCard = &deckCard;
  deckCard.setVisible(false);
  button->widget->setGameItem(deckCard.card());
  button->widget->setCardMode(static_cast<int>(fighter));
  button->widget->setVisible(true);
}

bool CardModeBar::freeSkillButton(InstanceId fighter) {
  for (auto& [widget, deckCard] : skillButtons_) {
    // The free check comes first, as the number on a free button stands for no fighter.
    if (!deckCard || widget->cardMode() != static_cast<int>(fighter)) continue;
    // Frees the button and brings the deck card back in one step.
    std::exchange(deckCard, nullptr)->setVisible(true);
    widget->reset();
    return true;
  }
  return false;
}
