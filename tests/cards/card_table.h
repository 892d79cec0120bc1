#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "player/cards/game_item.h"
#include "support/lobby_driver.h"

/// A lobby without screens, on which a test lays out card widgets and listens to what they raise.
class CardTable : public testing::Test {
 protected:
  static constexpr DataId kJun = 10101, kMina = 10201, kKaede = 11101, kSol = 11601, kPunk = 20101;
  static constexpr DataId kPlainPiece = 50101, kRarePiece = 50602;

  /// An event with the numbers of its payload.
  struct Heard {
    bool operator==(const Heard&) const = default;
    friend void PrintTo(const Heard& heard, std::ostream* out) {
      *out << toInt(heard.id) << testing::PrintToString(heard.values);
    }

    EventId id;
    std::vector<uint32_t> values;
  };
  using Events = std::vector<Heard>;

  CardTable();

  /// A card of the player's that is not new.
  GameItem& card(DataId type = kJun, int grade = 1, int level = 1);
  static const DataItem* row(DataId type);

  /// From the middle of the screen.
  template <class Widget>
  Widget& lay(engine::Vec2 at = {}, float scale = 1) {
    Widget& widget = *table_->addUI<Widget>();
    widget.setPosition(at);
    widget.setScale(scale);
    return widget;
  }
  void clearTable() { table_->removeAllChildren(); }

  void listenTo(std::initializer_list<EventId> events);
  /// Touches the middle of the screen, lifts the finger that much higher, and gives what was raised.
  Events touch(float drag = 0);

  LobbyDriver ui;

 private:
  CGameUI* table_ = nullptr;
  CardId lastId_ = 700;
  Events heard_;
};
