/*
 * Shows one consumable, held or sold, and turns touches on its buttons into requests or further
 * popups. Both setters store only the id and show the matching button group; each touch then looks
 * the id up again, a held one in the bag and a sold one in the table. A use goes by the
 * consumable's kind and category: some kinds have a request or popup of their own, and the rest
 * end in sendUse. Where a running buff would be replaced, the player is asked first and the
 * request waits for the answer.
 */
#include "shop/consumables/game_consume_list_card.h"

#include "common/util/text.h"
#include "data/normal_data_mgr.h"
#include "data/records/supplies.h"
#include "engine/widgets/widget.h"
#include "events/layer_event_mgr.h"
#include "net/requests/items/network_item.h"
#include "net/requests/world/network_world.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/jobs/account_jobs.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/rewards/reward_mgr.h"
#include "shop/cells/game_consume_item.h"
#include "shop/consumables/game_accel_chain_popup.h"
#include "shop/consumables/game_buy_chain_popup.h"
#include "shop/consumables/game_name_change_popup.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace engine;

namespace {

// Indexed by State, so the order must stay that of the enum: Buy is 0, UseOnce 1 and UseOrChain 2.
constexpr std::array<const char*, 3> kGroups{"node_purchase", "node_use_1", "node_use_2"};

// Looks the consumable up at the moment of use. The callers take null to mean that it is no longer
// held, and do nothing.
CConsumeItem* heldItem(DataId id) {
  return ItemManager::getInstancePtr()->consumeBag().GetHaveConsumeItem(id);
}

/// The first buff that runs of that kind, or null.
const ConsumeBuffEvent* runningBuff(ConsumeType kind) {
  for (const ConsumeBuffEvent* buff : GlobalGameEventMgr::getInstancePtr()->buffs) {
    if (buff && buff->buffKind == kind) return buff;
  }
  return nullptr;
}

}  // namespace

bool GameConsumeListCard::init() {
  addCSS("ui/Popup/Lobby_popup/Inventory/Inventory_list_card.csb");
  // Two groups each have a button named button_use, so the group node is passed as the place to
  // search; both lead to onUse.
  addBtnFunc("button_use", &GameConsumeListCard::onUse, get(kGroups[UseOnce]));
  addBtnFunc("button_use", &GameConsumeListCard::onUse, get(kGroups[UseOrChain]));
  addBtnFunc("button_use_chain", &GameConsumeListCard::onChainUse, get(kGroups[UseOrChain]));
  addBtnFunc("button_purchase", &GameConsumeListCard::onBuy, get(kGroups[Buy]));
  return true;
}

void GameConsumeListCard::Start() {
  // The setters skip the icon while this is null, so Start has to run before a card is filled.
  icon_ = addUI<GameConsumeItem>(get("node_consumeitem"));
}

void GameConsumeListCard::SetConsumeItem(CConsumeItem* item) {
  if (!item) return;
  id_ = item->data->id;
  if (icon_) icon_->SetConsumeItem(item);
  SetName(item->data->consumeName);
  SetInfo(item->data->consumeInfo);
  for (int group = 0; group < static_cast<int>(kGroups.size()); ++group) {
    // The table's consumeValue1 picks the group: 1 shows node_use_1 and 2 shows node_use_2. A
    // value of 0 would match Buy, which a held consumable must not show, so then no group is
    // visible, as with a value above 2.
    setNodeVisible(kGroups[group], group != Buy && group == item->data->consumeValue1);
  }
}

void GameConsumeListCard::SetDataConsume(const DataConsumeItem* row) {
  if (!row) return;
  id_ = row->id;
  if (icon_) icon_->SetDataConsume(row);
  SetName(row->consumeName);
  SetInfo(row->consumeInfo);
  SetBuyJam(row->consumePrice);
  SetButtonState(Buy);
}

void GameConsumeListCard::SetButtonState(int state) {
  for (int group = 0; group < static_cast<int>(kGroups.size()); ++group) setNodeVisible(kGroups[group], group == state);
}

void GameConsumeListCard::SetBuyJam(int price) {
  setTextMoney("num", price, get(kGroups[Buy]));
}

void GameConsumeListCard::SetName(std::string_view name) {
  setText("text_item_name", name);
}

void GameConsumeListCard::SetInfo(std::string_view description) {
  std::vector<std::string> parts;
  StrSplit(description, parts, "<br>");
  setText("text_item_info_1", parts.empty() ? "" : parts[0]);
  // The second line is hidden rather than emptied when there is no second part. For "a<br>b<br>c"
  // the lines show a and b, and c is dropped.
  setNodeVisible("text_item_info_2", parts.size() >= 2);
  if (parts.size() >= 2) setText("text_item_info_2", parts[1]);
}

// Using

void GameConsumeListCard::onUse(Widget* sender) {
  const CConsumeItem* item = heldItem(id_);
  if (!item) return;
  const ConsumeType type = item->data->consumeKind;
  // Kinds with a request of their own come first; the category is asked next, and the remaining
  // kinds after it. A food therefore never reaches the shield, name or buff branches.
  if (type == ConsumeType::AvataRepositionRandom) {
    NNetworkWorld::World_Avata_RePosition_Random_Send();
  } else if (item->data->consumeCategory == ConsumeCategory::Food) {
    // Experience food is given to a character in the level-up.
    if (type != ConsumeType::FoodCharExp) {
      NNetworkItem::Food_Used_Send(id_);
    } else {
      LayerEventMgr::RunPopupMsg(MessageId::FoodIsForLevelUp);
    }
  } else if (type == ConsumeType::Shield) {
    useShield();
  } else if (type == ConsumeType::PlayerNameChange) {
    if (auto* popup = LobbyLayer::of(*this)->open<GameNameChangePopup>(PopupId::NameChange)) {
      popup->SetConsumeItem(heldItem(id_));
    }
  } else {
    useOne(*item, sender);
  }
}

void GameConsumeListCard::useShield() {
  // The first of the running buffs that matters decides.
  const DataId id = id_;
  // Order matters when both buffs run: with the rage before the shield in the list the use is
  // refused, with the shield first the player is asked. Other buffs are passed over.
  for (const ConsumeBuffEvent* buff : GlobalGameEventMgr::getInstancePtr()->buffs) {
    if (!buff) continue;
    if (buff->buffKind == ConsumeType::StatusRage)
      return LayerEventMgr::RunErrorMsg(ResultCode::CanNotBeUsedShieldByRage);
    if (buff->buffKind == ConsumeType::Shield) {
      // The answer comes later, when this card may show another consumable. The lambda therefore
      // carries its own copy of the id, and sendUse is static and reads nothing from the card.
      ownerLayer()->SetMsgPopup(MessageId::AskReplaceBuff, {this, [id] { sendUse(id, "-1", true); }});
      return;
    }
  }
  sendUse(id, "-1", true);
}

void GameConsumeListCard::useOne(const CConsumeItem& item, Widget* sender) {
  const DataId id = id_;
  if (runningBuff(item.data->consumeKind)) {
    ownerLayer()->SetMsgPopup(MessageId::AskReplaceBuff, {this, [id] { sendUse(id, "", false); }});
    return;
  }
  NRewardMgr& rewards = *NRewardMgr::getInstancePtr();
  // The button's position is noted and the earlier rewards are cleared before the request goes
  // out, so that its rewards do not mix with old ones.
  rewards.m_RewardPos = LayerPos(sender);
  rewards.ClearReward();
  sendUse(id, "", false);
}

void GameConsumeListCard::sendUse(DataId id, const std::string& data, bool numeric) {
  NNetworkItem::Comsume_Item_Use_Send(id, 1, AccelSituation::None, data, numeric);
}

void GameConsumeListCard::onChainUse() {
  CConsumeItem* item = heldItem(id_);
  if (!item) return;
  if (auto* popup = LobbyLayer::of(*this)->open<GameAccelChainPopup>(PopupId::AccelChain)) popup->SetConsumeData(item);
}

void GameConsumeListCard::onBuy() {
  // A sold consumable need not be in the bag, so its row comes from the table; an id without a row
  // opens nothing.
  const auto* row = gameTables().probe<DataConsumeItem>(id_);
  if (!row) return;
  if (auto* popup = LobbyLayer::of(*this)->open<GameBuyChainPopup>(PopupId::BuyChain)) popup->SetDataConsume(row);
}
