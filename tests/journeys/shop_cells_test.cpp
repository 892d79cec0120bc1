// The goods' cells of every page of the shop, as a player reads them at each window.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/widgets/button.h"
#include "shop/store/game_shop_popup_ui.h"
#include "shop/store/game_shop_tab_button.h"
#include "shop/store/pages/game_shop_child_crow.h"
#include "shop/store/pages/game_shop_child_gem.h"
#include "shop/store/pages/game_shop_gem_cell_ui.h"
#include "support/engine/screen_fit.h"
#include "support/player.h"

namespace {

constexpr int kSpecials = 0;
constexpr int kRelay = 1;
constexpr int kGrowth = 4;
constexpr int kGems = 5;

GameShopPopupUI& openShop(Player& player, int page) {
  auto& popup = dynamic_cast<GameShopPopupUI&>(player.open(PopupId::Shop));
  popup.SetSelectBtn(page);
  player.settle();
  return popup;
}

/// The shown nodes under `node` whose names begin with `prefix`.
void shownNamed(const engine::Node& node, std::string_view prefix, std::vector<const engine::Node*>& found) {
  for (const auto& child : node.children()) {
    if (!child->isVisible()) continue;
    if (child->name().starts_with(prefix)) found.push_back(child.get());
    shownNamed(*child, prefix, found);
  }
}

/// A note laid over goods that cannot be bought yet leaves what they give to be read: none of its pictures lies over
/// the nodes named in `covered` beside it, of which at least `least` are shown.
void expectNotesClear(const engine::Node& page, std::string_view note_name,
                      std::initializer_list<std::string_view> covered_names, size_t least) {
  std::vector<const engine::Node*> notes;
  shownNamed(page, note_name, notes);
  ASSERT_FALSE(notes.empty()) << note_name;
  for (const engine::Node* note : notes) {
    std::vector<const engine::Node*> covered;
    for (const std::string_view name : covered_names) shownNamed(*note->parent(), name, covered);
    ASSERT_GE(covered.size(), least) << note_name;
    for (const auto& text : note->children()) {
      for (const engine::Node* under : covered) {
        const engine::Rect both = text->worldBounds().intersection(under->worldBounds());
        EXPECT_FALSE(both.width > 1 && both.height > 1) << note_name << " over " << under->name();
      }
    }
  }
}

class ShopCells : public testing::TestWithParam<engine::Size> {};

TEST_P(ShopCells, EveryCellSaysWhatItGivesInsideItClearOfItsButton) {
  Player player{Account::afterTutorial(), GetParam()};
  auto& popup = openShop(player, kSpecials);
  const engine::Rect screen = engine::Rect::of({}, GetParam());
  for (int page = 0; page < 7; ++page) {
    player.tap(static_cast<engine::Node*>(popup.tabs()[page]->button()));
    player.settle();
    player.run(0.3s);
    std::vector<const engine::Node*> texts;
    std::vector<const engine::Node*> buttons;
    shownNamed(*popup.pages()[page], "text_goods", texts);
    shownNamed(*popup.pages()[page], "button_purchase", buttons);
    EXPECT_FALSE(texts.empty()) << page;
    for (const engine::Node* text : texts) {
      const engine::Rect box = text->worldBounds();
      // A list scrolls cells out of the window; a cell whose button is shown says something, inside the window.
      const bool shown = std::ranges::any_of(buttons, [&](const engine::Node* button) {
        const engine::Rect under = button->worldBounds();
        return under.united(screen) == screen && under.x < box.maxX() && box.x < under.maxX();
      });
      if (!shown) continue;
      EXPECT_FALSE(text->displayedText().empty()) << page << " " << text->name();
      EXPECT_EQ(box.united(screen), screen) << page << " " << text->name() << " out of the window";
      for (const engine::Node* button : buttons) {
        const engine::Rect both = box.intersection(button->worldBounds());
        EXPECT_FALSE(both.width > 1 && both.height > 1) << page << " " << text->name() << " over " << button->name();
      }
    }
    player.screenshot(fmt::format("shop_cells_{}x{}_{}", GetParam().width, GetParam().height, page));
  }
  // A fund not bought covers each of its steps, and a relay offer not yet open its picture, with a note that shows
  // no button of its own.
  expectNotesClear(*popup.pages()[kGrowth], "node_notice", {"num", "node_icon", "button_reward_special"}, 2);
  expectNotesClear(*popup.pages()[kRelay], "node_blacklayer_condition", {"text_goods", "button_purchase"}, 2);
}

// The row of gems shows whole the cells that it shows at first: none is cut at the row's end or the window's.
TEST_P(ShopCells, TheGemsRowShowsItsFirstCellsWhole) {
  Player player{Account::afterTutorial(), GetParam()};
  auto& popup = openShop(player, kGems);
  player.run(0.3s);
  const auto& page = dynamic_cast<const GameShopChildGem&>(*popup.pages()[kGems]);
  const engine::Rect row = page.findByName("listview")->worldBounds();
  const engine::Rect screen = engine::Rect::of({}, GetParam());
  size_t shown = 0;
  for (const GameShopGemCellUI* cell : page.cells()) {
    const engine::Rect box = cell->worldTransform().bounds(engine::Rect::of({}, GameShopGemCellUI::kSize));
    const engine::Rect seen = box.intersection(row);
    if (seen.width < 1) continue;
    ++shown;
    EXPECT_GE(seen.width, box.width - 1) << "cut at the row's end, cell " << shown;
    EXPECT_EQ(box.united(screen), screen) << "out of the window, cell " << shown;
  }
  EXPECT_GE(shown, 3u);
  player.screenshot(fmt::format("shop_gems_{}x{}", GetParam().width, GetParam().height));
}

INSTANTIATE_TEST_SUITE_P(Windows, ShopCells, testing::Values(engine::Size{1280, 720}, kWideWindow, kNarrowWindow),
                         windowName);

}  // namespace
