#pragma once

#include <string_view>

#include "school/facilities/cooking/game_combine_facility.h"
#include "ui/framework/lists/game_table_view_ui.h"

/// The pieces of a `GameCombineFacility::Shape` that differ between the facilities only in their widget types.
namespace combine_parts {

/// The list's cells: each is given the screen and its recipe's row, and is marked while its recipe is chosen.
template <class Cell, class Row>
auto cells(const Row* (*rowOf)(DataId)) {
  return [rowOf](GameCombineFacility& screen, GameTableViewUI& table) {
    table.setCells<Cell>(Cell::kSize, [&screen, rowOf](Cell& cell, int index) {
      const CombineRecipe& recipe = screen.recipes()[static_cast<std::size_t>(index)];
      cell.onSetData(&screen, rowOf(recipe.id));
      cell.setChoice(screen.selected() && screen.selected()->id == recipe.id);
    });
  };
}

template <class Card>
CGameUI* makeCard(CGameUI& screen, engine::Node* holder) {
  return screen.addUI<Card>(holder);
}

template <class Card>
void paintCard(CGameUI& card, std::string_view picture, bool dark) {
  auto& shown = static_cast<Card&>(card);
  shown.SetImg(picture);
  shown.SetBlackLayer(dark);
}

}  // namespace combine_parts
