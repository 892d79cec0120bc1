/*
 * Builds the lobby in which card widgets are laid out, hands out cards, and turns a touch into the
 * list of events it raised. Listeners append to one shared list and touch() empties it as it
 * returns, so an event raised between two touches counts towards the later one.
 */
#include "card_table.h"

#include <utility>

#include "data/normal_data_mgr.h"
#include "events/layer_event_mgr.h"
#include "player/item_manager.h"
#include "shop/screens.h"
#include "ui/framework/lobby/lobby_screens.h"

CardTable::CardTable() : ui({1280, 720}, [] { registerShopScreens(lobbyScreens()); }) {
  ui.open<CGameUI>().addCSS("ui/Popup/Popup_bg_1.csb");
  table_ = &ui.open<CGameUI>();
}

GameItem& CardTable::card(DataId type, int grade, int level) {
  GameItem& card = *ItemManager::getInstancePtr()->CreateItemReward(++lastId_, type, grade, level, false);
  card.m_bNew = false;
  return card;
}

const DataItem* CardTable::row(DataId type) {
  return gameTables().probe<DataItem>(type);
}

void CardTable::listenTo(std::initializer_list<EventId> events) {
  for (const EventId id : events) {
    table_->onEvent(id, [this, id](uint32_t first, std::optional<uint32_t> second, std::optional<uint32_t> third) {
      Heard& heard = heard_.emplace_back(Heard{id, {first}});
      for (const auto& value : {second, third}) {
        if (value) heard.values.push_back(*value);
      }
    });
  }
}

CardTable::Events CardTable::touch(float drag) {
  constexpr engine::Vec2 kMiddle{640, 360};
  ui.step();
  if (drag == 0) {
    ui.tapAt(kMiddle);
  } else {
    // The drag is centred on the middle of the screen: 80 runs from y 320 to y 400.
    ui.drag(kMiddle - engine::Vec2{0, drag / 2}, kMiddle + engine::Vec2{0, drag / 2});
  }
  ui.step();
  return std::exchange(heard_, {});
}
