#include "support/numbers_agree.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>

#include "common/util/numbers.h"
#include "data/records/cards.h"
#include "engine/scene/node.h"
#include "management/list/game_management_list.h"
#include "management/model/management_cards.h"
#include "management/popup/game_management_popup.h"
#include "server/account/bag.h"
#include "server/account/card.h"
#include "server/account/cards.h"
#include "server/account/profile.h"
#include "server/account/reward.h"
#include "server/account/user.h"
#include "server/account/wallet.h"
#include "ui/framework/base/game_ui.h"
#include "ui/framework/lobby/lobby_layer.h"

namespace {

/// The top bar's slots, and how each writes its amount.
struct Slot {
  eCashType currency;
  const char* node;
  /// "held/cap" rather than the short form.
  bool refills;
};

constexpr std::array kSlots{
    Slot{eCashType::Gem, "bg_gem", false},
    Slot{eCashType::Gold, "bg_gold", false},
    Slot{eCashType::RedStone, "bg_redstone", false},
    Slot{eCashType::BlueStone, "bg_bluestone", false},
    Slot{eCashType::YellowStone, "bg_yellowstone", false},
    Slot{eCashType::Energy, "bg_energy", true},
    Slot{eCashType::WorldEnergy, "bg_worldenergy", true},
    Slot{eCashType::ArenaTicket, "bg_ticket_arena", true},
};

/// What the store holds, read in one transaction.
struct Held {
  std::map<eCashType, int64_t> cash;
  int level = 0;
  int64_t power = 0;
  size_t characters = 0;
  size_t equipment = 0;
};

Held held(Player& player) {
  Held now;
  player.edit([&](server::User& user) {
    for (const Slot& slot : kSlots) now.cash[slot.currency] = user.wallet.amount(slot.currency);
    now.level = user.profile.level;
    now.power = user.ability();
    now.characters = user.cards.all(CardKind::Character).size();
    now.equipment = user.cards.all(CardKind::Equipment).size();
  });
  return now;
}

const engine::Node* shown(const engine::Node* node) {
  return node && node->isVisibleInTree() ? node : nullptr;
}

/// The numbers that stay until something is done, or the currencies that refill by themselves.
enum class Kind { Steady, Refilling };

/// The differences between the screen and the store, one a line; empty when they agree.
std::string differences(Player& player, Kind kind) {
  if (player.sceneType() != SceneType::Lobby) return {};
  const auto* lobby = dynamic_cast<const LobbyLayer*>(&player.layer());
  if (!lobby || !lobby->topBar()) return {};
  const engine::Node& bar = *lobby->topBar();
  const Held store = held(player);
  std::string found;
  const auto expect = [&](std::string_view what, const std::string& onScreen, const std::string& inStore) {
    if (onScreen != inStore) found += fmt::format("{} shows \"{}\", the store holds {}\n", what, onScreen, inStore);
  };
  // A number that is hidden is not read; one that is gone from the bar is a difference, lest nothing be compared.
  const auto inBar = [&](const engine::Node* node, std::string_view what) {
    if (!node) found += fmt::format("{} is not in the top bar\n", what);
    return shown(node);
  };
  for (const Slot& slot : kSlots) {
    if (slot.refills != (kind == Kind::Refilling)) continue;
    const engine::Node* place = bar.findByName(slot.node);
    const engine::Node* node = inBar(place, slot.node);
    const engine::Node* amount = place ? inBar(place->findByName("num"), fmt::format("{} > num", slot.node)) : nullptr;
    if (!node || !amount) continue;
    const int64_t amountHeld = store.cash.at(slot.currency);
    const std::string text = amount->displayedText();
    if (slot.refills) {
      expect(slot.node, text.substr(0, text.find('/')), std::to_string(amountHeld));
    } else {
      expect(slot.node, text, numberSymbol(amountHeld));
    }
  }
  if (kind == Kind::Refilling) return found;
  if (const engine::Node* level = inBar(bar.findByName("num_level"), "num_level")) {
    expect("the level", level->displayedText(), fmt::format("Lv.{}", store.level));
  }
  if (const engine::Node* power = inBar(bar.findByName("num_player_ability"), "num_player_ability")) {
    expect("the power", power->displayedText(), commify(store.power));
  }
  // The card list counts the cards of its tab while it browses them.
  const auto* management = dynamic_cast<const GameManagementPopup*>(lobby->FindPopupUI(PopupId::Management));
  const GameManagementList* list = management && management->isVisibleInTree() ? management->list() : nullptr;
  const engine::Node* count = list ? shown(list->findByName("num_card_now")) : nullptr;
  if (count && list->listState() == toInt(ManagementListState::Browse)) {
    const bool characters = list->tab() == toInt(ManagementTab::Characters);
    expect(characters ? "the list of fighters" : "the list of equipment", count->displayedText(),
           std::to_string(characters ? store.characters : store.equipment));
  }
  return found;
}

/// The number as a word of its own in the text: not a part of a longer number.
bool hasNumber(std::string_view text, std::string_view number) {
  for (size_t at = text.find(number); at != std::string_view::npos; at = text.find(number, at + 1)) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto digitOrComma = [&](char c) { return digit(c) || c == ',' || c == '.'; };
    const bool before = at > 0 && digitOrComma(text[at - 1]);
    const size_t end = at + number.size();
    // A comma or a full stop after the number goes on with it only when a digit follows: "1,500, Rice" names 1,500.
    const bool after = end < text.size() &&
                       (digit(text[end]) || (digitOrComma(text[end]) && end + 1 < text.size() && digit(text[end + 1])));
    if (!before && !after) return true;
  }
  return false;
}

}  // namespace

int64_t heldInStore(Player& player, eReward type, int first) {
  // Read as the server reads a reward of a table, so that each currency and pocket is the one that the server fills.
  const server::Reward reward = server::Reward::fromTable(type, first, 0);
  int64_t held = 0;
  player.edit([&](server::User& user) {
    if (type == eReward::Character || type == eReward::Item) {
      const CardKind kind = type == eReward::Character ? CardKind::Character : CardKind::Equipment;
      for (const server::Card* card : user.cards.all(kind)) held += card->dataId == static_cast<DataId>(first) ? 1 : 0;
    } else if (const auto currency = server::currencyOf(reward)) {
      held = user.wallet.amount(*currency);
    } else if (const auto pocket = server::pocketOf(type)) {
      held = user.bag.count(*pocket, static_cast<DataId>(reward.kind));
    }
  });
  return held;
}

int64_t amountGiven(eReward type, int first, int second) {
  if (type == eReward::Character || type == eReward::Item) return 1;
  return server::Reward::fromTable(type, first, second).amount;
}

bool namesAmount(std::string_view text, int64_t amount) {
  return hasNumber(text, std::to_string(amount)) || hasNumber(text, commify(amount));
}

bool showsAmount(const Player& player, int64_t amount) {
  return std::ranges::any_of(player.texts(), [&](const std::string& text) { return namesAmount(text, amount); });
}

void expectNumbersAgree(Player& player, std::string_view where) {
  std::string found = differences(player, Kind::Steady);
  if (!player.clockJumped() && !differences(player, Kind::Refilling).empty()) {
    // Both ends count a refill on their own beat; the next beat brings them together.
    player.run(1s);
    found += differences(player, Kind::Refilling);
  }
  EXPECT_EQ(found, "") << "the numbers on screen " << where;
}

NumbersWatch::NumbersWatch(Player& player) : player_(player) {
  player_.whenRested([&player] { expectNumbersAgree(player, "after a reply"); });
}

NumbersWatch::~NumbersWatch() {
  player_.whenRested({});
}
