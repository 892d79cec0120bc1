#pragma once

#include <gtest/gtest.h>

#include "player/cards/game_item.h"
#include "support/lobby_driver.h"

/// The lobby without a server, with cards and food laid out by the test.
class ManagementTable : public testing::Test {
 protected:
  static constexpr DataId kJun = 10101;    ///< Rock, rarity R.
  static constexpr DataId kMina = 10201;   ///< Scissors, rarity N.
  static constexpr DataId kKaede = 11101;  ///< Rarity SR.
  static constexpr DataId kPencil = 50101, kBlazer = 50102;
  static constexpr DataId kRiceBall = 501, kLunchBox = 502, kCurry = 503;

  /// A card of the player's that is not new.
  GameItem& card(DataId type, int grade = 1, int level = 1);
  static void holdFood(DataId food, int count);
  /// The words of a text of the screen.
  [[nodiscard]] std::string textOf(std::string_view name) const { return ui.text(std::string{name}); }

  LobbyDriver ui;

 private:
  CardId lastId_ = 700;
};
