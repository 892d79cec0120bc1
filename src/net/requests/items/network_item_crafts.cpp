// Jewels and food.

#include "common/util/text.h"
#include "data/string_table.h"
#include "lobby/model/guide_manager.h"
#include "net/requests/items/item_results.h"
#include "player/cards/game_deck_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/items/jewel_manager.h"

using namespace item_results;

namespace {

/// Of the player information popup.
constexpr int kJewelTab = 1;

// Used for the whole inventory and also after a sale or the start of a combination, where the rows
// bring the counts that changed.
void loadJewels(Reply counts) {
  for (const Reply count : counts) possessions().jewels().LoadJewel(count);
}

void loadIngredients(Reply counts) {
  for (const Reply count : counts) possessions().LoadFoodMaterial(count);
}

}  // namespace

// Jewels

bool NNetworkItem::Jewel_Inven_Send() {
  return Request{CommandId::JewelInven}.send(Jewel_Inven_Resurt);
}

void NNetworkItem::Jewel_Inven_Resurt(Reply reply) {
  GameDeckManager::getInstancePtr()->LoadJewelDeck(reply[2]);
  loadJewels(reply[3]);
  // The job is wrapped in a list of its own here, hence the extra index; the start and completion
  // replies give it directly.
  jobs().CreateJewelCombineEvent(reply[4][0]);
}

bool NNetworkItem::Jewel_Deck_Send(const std::vector<uint32_t>& slots) {
  return Request{CommandId::JewelDeck}.set("deck", slots).send(Jewel_Deck_Resurt);
}

void NNetworkItem::Jewel_Deck_Resurt(Reply reply) {
  // The deck is loaded from the reply, so what is shown afterwards is what the server saved and
  // not the slots that were sent.
  GameDeckManager::getInstancePtr()->LoadJewelDeck(reply[2]);
  raiseEvents({EventId::JewelsChanged});
  LayerEventMgr::RunLayerEvent(EventId::PlayerInfoChanged, kJewelTab);
  LayerEventMgr::RunPopupMsg(MessageId::JewelsSaved);
  guideManager().runGuide(GuideType::EquipJewel);
}

bool NNetworkItem::Jewel_Sell_Send(const std::vector<DataId>& jewels, const std::vector<int>& counts) {
  return Request{CommandId::JewelSell}.setPairs("jewels", jewels, counts).send(Jewel_Sell_Resurt);
}

void NNetworkItem::Jewel_Sell_Resurt(Reply reply) {
  // The first number is the new balance and the second the proceeds. For 1500 and 500, the gold is
  // set to 1500 and the message speaks of 500.
  const auto [gold, gained] = reply[2].as<int64_t, int64_t>();
  possessions().SetCash(Gold, gold);
  loadJewels(reply[3]);
  LayerEventMgr::RunSystemMsg(fillText(localText("STRING_GET_GOLD"), gained));
  raiseEventsOnce({EventId::CurrenciesChanged});
  raiseEvents({EventId::JewelsChanged});
}

bool NNetworkItem::Jewel_Combine_Start_Send(JobStart type, DataId jewel) {
  return Request{CommandId::JewelCombineStart}.set("type", type).set("baseuid", jewel).send(Jewel_Combine_Start_Resurt);
}

void NNetworkItem::Jewel_Combine_Start_Resurt(Reply reply) {
  // All five currencies are listed, in the order of the reply, because a combination may be paid
  // from any of them.
  storeCash(reply[2], {Gem, Gold, RedStone, BlueStone, YellowStone});
  JewelManager& jewels = possessions().jewels();
  // A start counts as successful until a completion says otherwise: the completion handler
  // overwrites this flag with the outcome from the server.
  jewels.m_bCombineResult = true;
  // One jewel is added here, while a completion brings a list. The counts loaded further down are
  // a separate part of the reply.
  jewels.AddJewel(reply[3]);
  jobs().CreateJewelCombineEvent(reply[4]);
  loadJewels(reply[5]);
  raiseEventsOnce({EventId::JobsChanged, EventId::JewelCombineChanged, EventId::CurrenciesChanged});
  guideManager().runGuide(GuideType::StartJewelCombine);
  LayerEventMgr::RunSoundEvent("100008_work_1");
}

bool NNetworkItem::Jewel_Combine_Complete_Send(JobFinish type) {
  return Request{CommandId::JewelCombineComplete}.set("type", type).send(Jewel_Combine_Complete_Resurt);
}

void NNetworkItem::Jewel_Combine_Complete_Resurt(ResultCode code, Reply reply) {
  // Too early a completion brings the job at 2, and the local timer is set anew from it. In an Ok
  // reply the same place holds the outcome, so it is read only below the return.
  if (code == ResultCode::NotEnoughTime) jobs().CreateJewelCombineEvent(reply[2]);
  if (code != ResultCode::Ok) return;

  storeCash(reply[3], {Gem});
  JewelManager& jewels = possessions().jewels();
  jewels.m_bCombineResult = reply[2].as<int>() != 0;
  // The jewels made come as a list, which may be empty; the job is updated after it in either
  // case.
  for (const Reply made : reply[4]) jewels.AddJewel(made);
  jobs().CreateJewelCombineEvent(reply[5]);
  raiseEventsOnce({EventId::JobsChanged, EventId::JewelCombineChanged, EventId::CurrenciesChanged});
}

// Food

bool NNetworkItem::Food_Inven_Send() {
  return Request{CommandId::FoodInven}.send(Food_Inven_Resurt);
}

void NNetworkItem::Food_Inven_Resurt(Reply reply) {
  for (const Reply food : reply[2]) possessions().LoadFoodItem(food);
  loadIngredients(reply[3]);
  // As with the jewels, the cooking job sits in a list of its own in this reply.
  jobs().CreateFoodCookEvent(reply[4][0]);
}

bool NNetworkItem::Food_Cook_Start_Send(JobStart type, DataId recipe) {
  return Request{CommandId::FoodCookStart}.set("type", type).set("recipe_uid", recipe).send(Food_Cook_Start_Resurt);
}

void NNetworkItem::Food_Cook_Start_Resurt(Reply reply) {
  storeCash(reply[2], {Gem, Gold, RedStone, BlueStone, YellowStone});
  ItemConsumeBag& bag = possessions().consumeBag();
  // Set before the food is added, and replaced by the real outcome when the cooking is completed.
  bag.m_bCookResult = true;
  bag.AddFood(reply[3]);
  // The guide runs only when a cooking job was really created from the reply.
  if (jobs().CreateFoodCookEvent(reply[4])) guideManager().runGuide(GuideType::StartFoodCooking);
  loadIngredients(reply[5]);
  raiseEventsOnce({EventId::JobsChanged, EventId::CookingChanged, EventId::CurrenciesChanged});
  LayerEventMgr::RunSoundEvent("100009_work_1");
}

bool NNetworkItem::Food_Cook_Complete_Send(JobFinish type) {
  return Request{CommandId::FoodCookComplete}.set("type", type).send(Food_Cook_Complete_Resurt);
}

// A failed cooking takes the same path as a successful one: the gems, the listed food and the job
// are stored and the same events are raised. Only the flag in the bag differs, and the guide is
// left out.
void NNetworkItem::Food_Cook_Complete_Resurt(Reply reply) {
  const bool cooked = reply[2].as<int>() != 0;
  storeCash(reply[3], {Gem});
  ItemConsumeBag& bag = possessions().consumeBag();
  bag.m_bCookResult = cooked;
  for (const Reply food : reply[4]) bag.AddFood(food);
  if (cooked) guideManager().runGuide(GuideType::StartFoodCooking);
  jobs().CreateFoodCookEvent(reply[5]);
  raiseEventsOnce({EventId::JobsChanged, EventId::CookingChanged, EventId::CurrenciesChanged});
}

bool NNetworkItem::Food_Used_Send(DataId food) {
  // The handler stores the remaining count under the food's id, which it gets from this capture
  // and not from the reply.
  return Request{CommandId::FoodUse}.set("food_uid", food).send([food](Reply reply) { Food_Used_Result(food, reply); });
}

void NNetworkItem::Food_Used_Result(DataId food, Reply reply) {
  const auto [countLeft, buff] = reply[2].as<int, Reply>();
  // The buff is described in full by the reply, so no table is looked up: its kind, its strength,
  // its whole period and the seconds left. A buff of 600 seconds just begun would have 600 in both
  // of the last two.
  const auto [kind, value, period, secondsLeft] = buff.as<ConsumeType, int, int, int>();
  possessions().consumeBag().UseConsumeItem(food, countLeft);
  jobs().CreateConsumeBuffEvent(kind, static_cast<float>(value), period, secondsLeft);
  // Must follow the creation of the buff, so that the world affects are worked out with it
  // included.
  jobs().ConsumeWorldAffectUpdate();
  raiseEvents({EventId::ConsumablesChanged});
}
