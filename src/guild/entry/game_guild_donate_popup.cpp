/*
 * Offers three fixed donations in each of two currencies. `init` tags each button with its number,
 * and both handlers pass their button to `donate`, which turns the tag into an amount, checks the
 * player's balance, sends the request and closes the popup.
 */
#include "guild/entry/game_guild_donate_popup.h"

#include <fmt/format.h>

#include "engine/widgets/button.h"
#include "net/requests/guild/network_community.h"
#include "player/item_manager.h"
#include "ui/framework/layer/base_layer.h"

namespace {

// What differs between the currencies, so that one `donate` serves both.
struct Currency {
  const char* buttons;
  std::span<const int> amounts;
  eCashType cash;
  NNetworkCommunity::Goods goods;
  MessageId tooFew;
};

const Currency kGem{"button_gem_{}", GameGuildDonatePopup::kGems, eCashType::Gem, NNetworkCommunity::Goods::Gem,
                    MessageId::NotEnoughGems};
const Currency kGoldCoins{"button_gold_{}", GameGuildDonatePopup::kGold, eCashType::Gold,
                          NNetworkCommunity::Goods::Gold, MessageId::NotEnoughGold};

void donate(BaseLayer* layer, const Currency& currency, const engine::Widget* button) {
  // Tags count from 1 and indexes from 0: the gem button with tag 2 gives index 1, so 50 gems. A
  // missing button gives -1, which the range check below rejects.
  const int index = button ? button->tag() - 1 : -1;
  if (!layer || index < 0 || index >= std::ssize(currency.amounts)) return;
  const int amount = currency.amounts[static_cast<std::size_t>(index)];
  // Holding exactly the amount is enough. With less, nothing is sent and this popup is not told to
  // close.
  if (ItemManager::getInstancePtr()->GetCash(currency.cash) < amount) {
    layer->SetMsgPopup(currency.tooFew);
    return;
  }
  NNetworkCommunity::getInstancePtr()->Guild_Goods_Contribute_Send(currency.goods, amount);
  layer->BackClinkUI();
}

}  // namespace

bool GameGuildDonatePopup::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Popup/Lobby_popup/Guild/Guild_donation.csb");
  addBtnClosePopup("Button_1");
  // These numbers become the tags that `donate` reads, so they have to match the length of the
  // amount arrays.
  for (int n = 1; n <= 3; ++n) {
    if (auto* gem = addBtnFunc(fmt::format("button_gem_{}", n), &GameGuildDonatePopup::onGem)) gem->setTag(n);
    if (auto* gold = addBtnFunc(fmt::format("button_gold_{}", n), &GameGuildDonatePopup::onGold)) gold->setTag(n);
  }
  std::ignore = get("num_donation_now");
  return true;
}

void GameGuildDonatePopup::setVisible(bool visible) {
  TouchInit(visible);
  GamePopup::setVisible(visible);
}

void GameGuildDonatePopup::setDonationCount(int count) {
  setText("num_donation_now", fmt::format("{}", count));
}

void GameGuildDonatePopup::onGem(engine::Widget* button) {
  donate(ownerLayer(), kGem, button);
}

void GameGuildDonatePopup::onGold(engine::Widget* button) {
  donate(ownerLayer(), kGoldCoins, button);
}
