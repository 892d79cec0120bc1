#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <string_view>
#include <vector>

#include "data/reply.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "registry/event_id.h"

/// A fresh account over small tables, with the real formula script. Every grade has ten levels.
class Possessions : public testing::Test {
 protected:
  /// Characters. At grade g, from 1 to 3: 100 g HP, 10 g to 20 g attack, 5 g defence and 10 critical.
  static constexpr DataId kHero = 1, kRival = 2;
  /// Equipment, with 10 g HP and 2 g defence. The first three are a set: two give 7 g HP, and three also g defence.
  static constexpr DataId kCap = 11, kCoat = 12, kBoots = 13, kCharm = 14;

  void SetUp() override;
  void TearDown() override;

  /// A view of JSON text, good for the whole test.
  Reply json(std::string_view text);
  GameItem& character(CardId id, DataId type = kHero, int grade = 1, int level = 1);
  GameItem& piece(CardId id, DataId type = kCap, int grade = 1, std::string_view extras = "[]");
  /// Delivers the queued events, and counts those of one id.
  static int deliveredEvents(EventId id);
  static std::vector<CardId> idsOf(const CardList& cards);

  ItemManager& items = *ItemManager::getInstancePtr();
  GameInventory& inventory = items.inventory();

 private:
  std::deque<Json::Value> documents_;
};
