#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "registry/message_id.h"
#include "registry/popup_id.h"
#include "server/account/user.h"
#include "server/arena/standing.h"
#include "server/cards/decks.h"
#include "server/store/store.h"
#include "support/account.h"
#include "support/player.h"
#include "ui/framework/layer/base_layer.h"

// The ground of the arena journeys, in whichever file they stand.

/// A player whose starting cards are the arena team.
inline Account arenaPlayer() {
  return Account::afterTutorial().with([](server::User& user) {
    user.profile.level = 12;
    std::vector<CardId> team;
    for (const server::Card* card : user.cards.all(CardKind::Character)) team.push_back(card->id);
    team.resize(5);
    server::saveDeck(user, server::DeckKind::Arena, team);
  });
}

/// The same player, who stands at the lowest points of bronze 2 and holds two tickets.
inline Account playerAtATierEdge() {
  return arenaPlayer().withCash(eCashType::ArenaTicket, 2).with([](server::User& user) {
    user.store.get<server::Standing>(user.id).points = 1200;
  });
}

/// Until the notice has come and gone by itself.
inline void waitOut(Player& player, MessageId notice) {
  player.waitForMessage(notice);
  player.waitUntil([&] { return !player.seesMessage(notice); });
}

inline long requestsOf(Player& player, std::string_view command) {
  return std::ranges::count(player.takeCommands(), command);
}

template <class Screen>
inline Screen* findIn(engine::Node& node) {
  if (auto* screen = dynamic_cast<Screen*>(&node)) return screen;
  for (engine::Node* child : node.children()) {
    if (auto* screen = findIn<Screen>(*child)) return screen;
  }
  return nullptr;
}

template <class Screen>
inline Screen* shownPopup(Player& player, PopupId id) {
  auto* screen = dynamic_cast<Screen*>(player.layer().GetPopupUI(id));
  return screen && screen->isVisible() ? screen : nullptr;
}
