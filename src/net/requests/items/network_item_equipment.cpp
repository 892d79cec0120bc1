// Equipment: its list, wearing, sale, practice and enchantment.

#include "lobby/model/guide_manager.h"
#include "net/requests/items/item_results.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"

using namespace item_results;

namespace {

/// Gives the card, or null when it is not held.
GameItem* storePractice(Reply card, Reply slot, Reply extraStats) {
  // Asked first, since the update makes the grades equal.
  if (const auto id = card[0].as<CardId>(); possessions().IsCheckItemCardGradeUp(id, card[2].as<int>())) {
    LayerEventMgr::RunLayerEvent(EventId::CardGradedUp, false, id);
  }
  // Null when the item is not held. The practice slot below is updated all the same, since the job
  // has changed whether or not the item is found.
  GameItem* item = possessions().UpdateItemCard_SimpleInfo(card);
  jobs().UpdateItemPracticeEvent(slot);
  if (item) {
    ItemManager::AbilityItemUpdate(*item, extraStats);
    item->SetAbility();
  }
  raiseEventsOnce({EventId::CurrenciesChanged});
  raiseEvents({EventId::PracticeChanged});
  guideManager().runGuide({GuideType::ItemGrade, GuideType::ItemUpgradeComplete});
  // The caller may still have to change the item, and must check for null first.
  return item;
}

}  // namespace

bool NNetworkItem::ItemCard_Inven_Send() {
  return Request{CommandId::ChrItemInven, SessionKeys::UidOnly}.send(ItemCard_Inven_Resurt);
}

void NNetworkItem::ItemCard_Inven_Resurt(Reply reply) {
  // Paused so that filling the inventory from the server's list does not count as gaining items.
  // Nothing between here and the end may return early, or the quest type would stay paused.
  quests().setPaused(QuestType::ItemGain, true);
  for (const Reply item : reply[2]) possessions().LoadItemCard(item);
  for (const Reply slot : reply[3]) jobs().CreateItemPracticeEvent(slot);
  // Runs once, after the loop, when the whole inventory is there.
  possessions().inventory().EquipItemNewUpdate();
  quests().setPaused(QuestType::ItemGain, false);
}

bool NNetworkItem::ItemCard_Equip_Send(CardId character, const std::vector<CardId>& slots) {
  return Request{CommandId::ChrItemEquip}.set("card", character).set("equip_items", slots).send(ItemCard_Equip_Resurt);
}

void NNetworkItem::ItemCard_Equip_Resurt(Reply reply) {
  storeAbility(reply[2]);
  possessions().SetCharEquipItem(reply[3].as<CardId>(), reply[4]);
  raiseEvents({EventId::PracticeChanged, EventId::CharEquipmentChanged, EventId::CardsChanged,
               EventId::ItemStateChanged, EventId::ItemStatsChanged, EventId::PlayerStatsChanged});
  // An id of 0 is an empty slot. A reply of [0, 512, 0] runs the guide, while [0, 0, 0], where
  // everything was taken off, does not.
  if (std::ranges::any_of(reply[4].list<CardId>(), [](CardId id) { return id != 0; })) {
    guideManager().runGuide(GuideType::ItemEquip);
  }
}

bool NNetworkItem::ItemCard_Lock_Send(const std::vector<CardId>& items, const std::vector<uint32_t>& locks) {
  // Items {7, 9} with locks {1, 0} go out as [[7, 1], [9, 0]]. The two lists must be equally long,
  // or the command carries an empty list.
  return Request{CommandId::ChrItemLock}.setPairs("items", items, locks).send(ItemCard_Lock_Resurt);
}

// Because it takes a `ResultCode`, this result is run for every outcome and not just for a
// success.
void NNetworkItem::ItemCard_Lock_Resurt(ResultCode /*code*/, Reply reply) {
  for (const Reply lock : reply[2]) possessions().ItemLocked(lock);
  raiseEvents({EventId::ItemStateChanged, EventId::CardsChanged});
}

bool NNetworkItem::ItemCard_Sell_Send(const std::vector<CardId>& items) {
  return Request{CommandId::ChrItemSell}.set("items", items).lockUI().send(ItemCard_Sell_Resurt);
}

void NNetworkItem::ItemCard_Sell_Resurt(Reply reply) {
  // Gold is element 0 of the totals and the ability element 1.
  storeCash(reply[2], {Gold});
  storeAbility(reply[2][1]);
  // Removes what the reply names as sold, not what the request asked for.
  for (const CardId item : reply[4].list<CardId>()) possessions().RemoveItem(item);
  raiseEventsOnce({EventId::CurrenciesChanged});
  raiseEvents({EventId::CardsSold});
  LayerEventMgr::RunPopupMsg(MessageId::ItemsSold);
}

bool NNetworkItem::ItemCard_Practice_Start_Send(CardId item, int slot, JobStart type) {
  return Request{CommandId::ChrItemPracticeStart}
      .set("baseitem", item)
      .set("slot", slot)
      .set("type", type)
      .lockUI()
      .send(ItemCard_Practice_Start_Resurt);
}

void NNetworkItem::ItemCard_Practice_Start_Resurt(Reply reply) {
  // The order of the currencies is that of the reply: gems at 0, gold at 1, blue stones at 2.
  storeCash(reply[2], {Gem, Gold, BlueStone});
  storePractice(reply[3], reply[4], reply[5]);
  LayerEventMgr::RunSoundEvent("100005_work_1");
}

bool NNetworkItem::ItemCard_Practice_Complete_Send(int slot, JobFinish type) {
  return Request{CommandId::ChrItemPracticeComplete}
      .set("slot", slot)
      .set("type", type)
      .lockUI()
      .send(ItemCard_Practice_Complete_Resurt);
}

void NNetworkItem::ItemCard_Practice_Complete_Resurt(Reply reply) {
  storeCash(reply[2], {Gem});
  // A cancelled practice ends here too, as `type` only travels in the request, so the item becomes
  // ready in either case. If it is not held, just the slot and the currencies have changed.
  if (GameItem* item = storePractice(reply[3], reply[4], reply[5])) item->m_nState = CardState::Ready;
}

bool NNetworkItem::ItemCard_Reinforce_Send(CardId item, const std::vector<CardId>& materials) {
  return Request{CommandId::ChrItemReinforce}
      .set("baseitem", item)
      .set("materials", materials)
      .send(ItemCard_Reinforce_Resurt);
}

void NNetworkItem::ItemCard_Reinforce_Resurt(ResultCode code, Reply reply) {
  // The reason for taking the code: a refused enchantment has to be abandoned as well, and a
  // result with only a `Reply` would never hear of it.
  if (code != ResultCode::Ok) return abandonEnchantment();

  // Unpacks the five elements of `reply[2]` by position, so the names must keep the reply's order.
  const auto [gold, ability, item, used, returned] = reply[2].as<int64_t, Reply, Reply, Reply, Reply>();
  possessions().SetCash(Gold, gold);
  storeAbility(ability);
  possessions().LoadReinforceItemCard(item);
  presentEnchantment(used, returned, &ItemManager::AddReinforceItemMaterial);
  guideManager().runGuide({GuideType::ItemReinforce, GuideType::ItemMaxReinforce});
  // Progress counts the materials used and not the attempts: one command that used three adds 3.
  quests().AddQuestType(QuestType::ItemReinforce, used.size());
}
