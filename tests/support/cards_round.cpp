/*
 * Plays the card screens by taps and judges each round by what the game then holds or shows: gold
 * spent, a result text, or pieces worn. Each round starts with the management button, so the
 * player must be back where it shows before the next one. The two searches walk the node tree and
 * throw when nothing fits, whereas the expectations at the end of a round note a failure and go
 * on.
 */
#include "support/cards_round.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "cards/widgets/full/char_select_cards.h"
#include "cards/widgets/full/list_item_cards.h"
#include "engine/widgets/button.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "support/school_round.h"
#include "ui/framework/layer/base_layer.h"

using namespace std::chrono_literals;
using enum eCashType;

namespace {

/// The first card of the list that stands at level 1, as the ones the scouts and summons brought.
void tapAFreshFighter(Player& player) {
  // A `std::function`, because the search calls itself for the children. It goes depth first, so
  // the first card in child order wins.
  const std::function<GameManagementCharCard*(engine::Node&)> search =
      [&](engine::Node& node) -> GameManagementCharCard* {
    // Leaves out the whole branch under a hidden node, so a card on a hidden page is not picked.
    if (!node.isVisible()) return nullptr;
    auto* card = dynamic_cast<GameManagementCharCard*>(&node);
    if (card && card->card() && card->card()->GetLevel() == 1) return card;
    for (engine::Node* child : node.children()) {
      if (auto* found = search(*child)) return found;
    }
    return nullptr;
  };
  GameManagementCharCard* fresh = search(player.layer());
  if (!fresh) throw std::runtime_error("no fighter at level 1 in the list");
  player.tap(static_cast<engine::Node*>(fresh->getCardFrameButton()));
  player.settle();
}

/// Taps the card of the list whose name shows that text.
void tapCardNamed(Player& player, std::string_view name) {
  for (engine::Node* text : player.findAll("txt_name")) {
    // The text must match in full, and labels that are hidden, by themselves or through a parent,
    // are passed over.
    if (!text->isVisibleInTree() || text->displayedText() != name) continue;
    // The label lies somewhere inside its card, so the climb goes up to the nearest item card. A
    // label with the same text outside such a card leads to nothing, and the next one is tried.
    for (engine::Node* up = text; up; up = up->parent()) {
      if (auto* card = dynamic_cast<GameManagementItemCard*>(up)) {
        player.tap(static_cast<engine::Node*>(card->getCardFrameButton()));
        player.settle();
        return;
      }
    }
  }
  throw std::runtime_error("no card named " + std::string{name});
}

}  // namespace

void levelAFighterWithFood(Player& player) {
  tapWhenReady(player, "button_management");
  player.run(0.5s);
  player.screenshot("first_week_cards");
  tapAFreshFighter(player);
  tapWhenReady(player, "button_level_up");
  tapWhenReady(player, "button_auto_select");
  player.screenshot("first_week_food_chosen");
  // Read after the food is chosen and just before the step that spends gold, so the drop below can
  // only come from there on.
  const int64_t gold = player.cash(Gold);
  tapWhenReady(player, "button_levelup");
  player.run(3s);
  player.settle();
  EXPECT_LT(player.cash(Gold), gold) << "the food was eaten";
}

void enchantAFighter(Player& player) {
  tapWhenReady(player, "button_management");
  tapAFreshFighter(player);
  tapWhenReady(player, "button_inchant");
  tapWhenReady(player, "button_auto_select");
  player.screenshot("first_week_enchant_chosen");
  // The same button name serves twice: the first tap led to the choice of materials, this one uses
  // them.
  tapWhenReady(player, "button_inchant");
  player.run(5s);
  player.settle();
  EXPECT_THAT(player.texts(), testing::Contains(testing::AnyOf("Success!", "Failed")));
}

int worn() {
  // A piece whose `m_nEquipSvIndex` is 0 is worn by nobody.
  return static_cast<int>(std::ranges::count_if(ItemManager::getInstancePtr()->inventory().equipment(),
                                                [](const GameItem* piece) { return piece->m_nEquipSvIndex != 0; }));
}

void equipASet(Player& player) {
  tapWhenReady(player, "button_management");
  tapWhenReady(player, "button_tap_item");
  player.run(0.5s);
  player.screenshot("first_week_equipment");
  tapCardNamed(player, "Pencil");
  player.screenshot("first_week_equip_pencil");
  tapWhenReady(player, "button_equip");
  player.run(0.5s);
  // An exact count, so the player must come to this round with nothing worn.
  EXPECT_EQ(worn(), 1);
}
