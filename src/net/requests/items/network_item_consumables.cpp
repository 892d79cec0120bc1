// Buying and using consumables, which is also how jobs and marches are sped up.

#include "data/cells.h"
#include "data/normal_data_mgr.h"
#include "data/records/supplies.h"
#include "net/connection/net_user_info.h"
#include "net/connection/network_login.h"
#include "net/requests/items/item_results.h"
#include "player/game_db_mgr.h"
#include "player/items/item_consume_bag.h"
#include "player/rewards/reward_mgr.h"
#include "registry/popup_id.h"
#include "world/map/model/world_obj_mgr.h"

using namespace item_results;

namespace {

NRewardMgr& rewards() {
  return *NRewardMgr::getInstancePtr();
}

/// `subject` is the slot or the staff member, for the kinds of job that run side by side.
void speedUp(AccelSituation situation, Reply value, int subject) {
  // The jobs that take no subject have one event each, so for them the number read from the data
  // is ignored.
  switch (situation) {
    case AccelSituation::Training: jobs().UpdateCharTrainingEvent(value, subject); break;
    case AccelSituation::Practice: jobs().UpdateItemPracticeEvent(value, subject); break;
    case AccelSituation::NpcLevelUp: jobs().UpdateNpcLevelUpEvent(value, toEnum<SchoolNpc>(subject)); break;
    case AccelSituation::Research: jobs().UpdateResearchEvent(value); break;
    case AccelSituation::Warehouse: jobs().UpdateConsumeInventoryEvent(value); break;
    // The cure has the times at 0 and 1 and its patients at 2, so the cards change state together
    // with the job. The infirmary is told only after both.
    case AccelSituation::Recovery:
      jobs().CreateRecoverEvent(value);
      for (const Reply patient : value[2]) possessions().CharStateChange(patient);
      raiseEvents({EventId::InfirmaryChanged});
      break;
    case AccelSituation::Jewel:
      jobs().UpdateJewelCombineEvent(value);
      raiseEventsOnce({EventId::JewelCombineChanged});
      break;
    case AccelSituation::Food:
      jobs().UpdateFoodCookEvent(value);
      raiseEventsOnce({EventId::CookingChanged});
      break;
    case AccelSituation::Recruitment:
      jobs().UpdateSoldierRecuitEvent(value);
      raiseEventsOnce({EventId::RecruitmentChanged});
      break;
    // Comsume_Use_Accel sends this case to applyPlainUse, so nothing is done for it here.
    case AccelSituation::None: break;
  }
}

/// Says whether the value began with the times of a buff or a march.
bool applyPlainUse(const DataConsumeItem& item, Reply value) {
  using enum ConsumeType;
  // This layout holds for buffs and marches only. The boxes carry rewards in the same value and
  // read it again in their own way.
  const auto [total, left, march] = value.as<int, int, Reply>();
  switch (item.consumeKind) {
    case Shield:
    case AtkBuff:
    case DefBuff:
    case HpBuff:
    case RaidAtkBuff:
    case RaidDefBuff:
    case RaidHpBuff:
      jobs().CreateConsumeBuffEvent(item.consumeKind, static_cast<float>(item.consumeAmount), total, left);
      // A shield has no part in the world affects, so only the other buffs refresh them, after the
      // buff has been created.
      if (item.consumeKind != Shield) jobs().ConsumeWorldAffectUpdate();
      return true;
    // The march is itself a list with its id first, and the two times apply to that march.
    case MoveAccel: NWorldObjMgr::getInstancePtr()->WorldArrowAccel(march[0].as<MarchId>(), total, left); return true;
    case MoveRollback:
      NWorldObjMgr::getInstancePtr()->WorldArrowReturn(march[0].as<MarchId>(), total, left);
      return true;
    // A choice box holds one reward and a random box a list of them. Both return false, because
    // their first two entries are not times and must not reach JobSpedUp.
    case ChoiceBox: rewards().RewardPassing(value); return false;
    case RandomBox:
      for (const Reply entry : value) rewards().RewardPassing(entry);
      LayerEventMgr::RunLayerEventUnit(EventId::ShowPopup, PopupId::InvenChainList);
      return false;
    default: return false;
  }
}

/// The server gives the data back as a text or as a number.
std::string textOf(Reply data) {
  // A slot sent as the number 3 returns as the text "3", so the later steps handle one type only.
  return data.isNumber() ? std::to_string(data.as<int64_t>()) : data.as<std::string>();
}

}  // namespace

bool NNetworkItem::Comsume_Item_Inven_Send() {
  return Request{CommandId::ConsumeItemInven, SessionKeys::UidOnly}.lockUI().send(Comsume_Item_Inven_Result);
}

void NNetworkItem::Comsume_Item_Inven_Result(Reply reply) {
  // Items are loaded over those already present; the bag is not emptied first.
  for (const Reply item : reply[2]) possessions().LoadConsumeItem(item);
}

bool NNetworkItem::Comsume_Item_Buy_Send(DataId consumable, int count) {
  NGameDbMgr::analytics_BuyToJam(consumable, count);
  return Request{CommandId::ConsumeItemBuy}
      .set("consume_uid", consumable)
      .set("count", count)
      .lockUI()
      .send(Comsume_Item_Buy_Result);
}

void NNetworkItem::Comsume_Item_Buy_Result(Reply reply) {
  // The gem balance is at 2 of the reply itself, followed by the item at 3 and its count at 4.
  storeCash(reply, {Gem}, 2);
  possessions().consumeBag().UpdateConsumeItem(reply[3].as<DataId>(), reply[4].as<int>());
  raiseEventsOnce({EventId::CurrenciesChanged});
  raiseEvents({EventId::UseConsumeListChanged});
}

bool NNetworkItem::Comsume_Item_Use_Send(DataId consumable, int count, AccelSituation situation,
                                         const std::string& data, bool numeric) {
  return Request{CommandId::ConsumeItemUse}
      .set("consume_uid", consumable)
      .set("count", count)
      .set("situation", situation)
      .set("data", numeric ? Json::Value{cell::number<int>(data)} : Json::Value{data})
      .lockUI()
      .send(Comsume_Item_Use_Result);
}

void NNetworkItem::Comsume_Item_Use_Result(Reply reply) {
  const auto [consumable, situation, data, player, countLeft, value] =
      reply[2].as<DataId, AccelSituation, Reply, Reply, int, Reply>();
  // The order matters: this step and the next hand balances and box contents to the reward
  // manager, and RunReward then works through what both have gathered. Run earlier, it would miss
  // some.
  Comsume_Use_Data(player);
  Comsume_Use_Accel(situation, value, textOf(data), consumable);
  // The server's remaining count is stored, not the old count less the number used.
  possessions().consumeBag().UseRemainConsumeItem(consumable, countLeft);
  rewards().RunReward();

  raiseEventsOnce({EventId::CurrenciesChanged});
  raiseEvents({EventId::ConsumablesChanged, EventId::ResearchTreeChanged, EventId::ResearchDetailChanged,
               EventId::ResearchCardChanged, EventId::InfirmaryChanged, EventId::WorldEnergyChanged,
               EventId::UseConsumeListChanged});
  raiseEventsOnce({EventId::CheckBadges});
}

void NNetworkItem::Comsume_Use_Data(Reply player) {
  int place = 0;
  // Reads the next value and moves on, so the order of the calls is the layout of the reply: five
  // balances at 0 to 4, the name at 5, two balances at 6 and 7, three refill timers at 8 to 10,
  // the ability at 11 and the guild skill material at 12. Leaving out or swapping a call shifts
  // what follows.
  const auto next = [&] { return player[place++]; };
  const auto takeCash = [&](std::initializer_list<eCashType> currencies) {
    for (const eCashType currency : currencies) rewards().AddCashReward(currency, next().as<int64_t>());
  };

  takeCash({Gold, RedStone, BlueStone, YellowStone, Energy});
  // The name is kept in two places, and both must change together when an item renames the player.
  ownAvata().name = userInfo().nickname = next().as<std::string>();
  takeCash({WorldEnergy, ArenaTicket});
  jobs().CreateEnegyAddEvent(next());
  jobs().CreateWorldEnegyAddEvent(next());
  jobs().CreateArenaTicketAddEvent(next());
  storeAbility(next());
  NNetworkLogin::InfoGuildSkillMaterial(next());
  raiseEvents({EventId::RepresentCharChanged});
}

void NNetworkItem::Comsume_Use_Accel(AccelSituation situation, Reply value, const std::string& data,
                                     DataId consumable) {
  // An empty value means that the use affected no job, buff, march or box. The balances and the
  // remaining count are still stored by the caller.
  if (value.empty()) return;
  const auto* item = gameTables().GetNormalData<DataConsumeItem>(consumable);
  if (!item) return;

  // With a situation, the data names the slot or staff member of the job. Without one, the kind of
  // the item decides what happens.
  if (situation != AccelSituation::None) {
    speedUp(situation, value, cell::number<int>(data));
  } else if (!applyPlainUse(*item, value)) {
    return;
  }
  // Reached only when the value starts with two times, the total and what is left of it; after a
  // use that leaves 300 of 600, listeners get 600 and 300.
  LayerEventMgr::RunLayerEvent(EventId::JobSpedUp, value[0].as<int>(), value[1].as<int>());
  raiseEventsOnce({EventId::CheckBadges});
}
