/*
 * Sends single and eleven-card summons, ticket queries and collection commands, and puts the drawn
 * cards into the inventory. Every summon goes through sendSummon; the eleven-card ones first pass
 * sendElevenSummon, which checks payment, room and the summonPending flag. Each draw's handler
 * calls beginDraw, creates its cards, and then calls announceDraw, an order that matters because
 * beginDraw empties the list of new cards and announceDraw tells the screens to read it.
 */
#include "common/util/calendar.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "events/layer_event_mgr.h"
#include "lobby/model/guide_manager.h"
#include "net/requests/account/network_common.h"
#include "net/requests/request.h"
#include "player/cards/game_inventory.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "player/rewards/reward_mgr.h"
#include "player/rewards/reward_names.h"

using enum eCashType;

namespace {

constexpr int kElevenCards = 11;

/// How analytics tell the two eleven summons apart.
constexpr int kCharElevenTrace = 0;
constexpr int kItemElevenTrace = 11;

/// By the kind that the ticket list names.
constexpr std::array kTickets{ItemSummonTicket, CharSummonTicket, ItemElevenSummonTicket, CharElevenSummonTicket};

using SummonResult = void (*)(Reply);

// What sets the character and the item version apart. The free slots are signed, since an
// inventory can hold more than its limit: 205 cards with room for 200 give -5, which fails the
// room check.
struct ElevenSummon {
  CommandId command;
  eCashType ticket;
  int gemPrice;
  int64_t freeSlots;
  ResultCode noRoom;
};

ItemManager& items() {
  return *ItemManager::getInstancePtr();
}

bool sendSummon(Request request, SummonResult result) {
  // Clears the flag on any code but Ok. After a success it stays set, since the popup with the
  // cards clears it. Single summons come this way too, so their failure also clears it.
  const auto endUnlessDrawn = [](CommandId, ResultCode code) {
    if (code != ResultCode::Ok) NNetworkCommon::getInstancePtr()->summonPending = false;
  };
  return request.lockUI().whenDone(endUnlessDrawn).send(result);
}

bool sendElevenSummon(const ElevenSummon& summon, SummonResult result) {
  // One ticket is enough, and the gem price is looked at only when there is none.
  const bool canPay = items().GetCash(summon.ticket) != 0 || items().IsUsedCash(Gem, summon.gemPrice);
  if (!canPay || summon.freeSlots < kElevenCards) {
    // When both payment and room are lacking, the payment error is the one shown. Ten free slots
    // are still too few, because all eleven cards must fit.
    LayerEventMgr::RunErrorMsg(canPay ? summon.noRoom : ResultCode::NotEnoughCash);
    return false;
  }

  bool& pending = NNetworkCommon::getInstancePtr()->summonPending;
  // A repeated tap ends here without a message.
  if (pending) return false;
  // The flag takes the result of the send, so a command that was not queued does not block the
  // next summon.
  pending = sendSummon(Request{summon.command}, result);
  return pending;
}

/// Reads the [gems, tickets, ability] that every draw starts with, and makes way for its cards.
void beginDraw(Reply draw, eCashType ticket) {
  storeCash(draw, {Gem, ticket});
  storeAbility(draw[2]);
  // Must precede the creation of cards, or the popup would show the previous draw's cards along
  // with the new ones.
  items().m_NewCardList.clear();
}

void announceDraw() {
  LayerEventMgr::RunLayerEvent(EventId::SummonCompleted);
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
}

}  // namespace

bool NNetworkCommon::Char_Gacha_Send(SummonPayment type) {
  return sendSummon(Request{CommandId::ChrGacha}.set("type", type), Char_Gacha_Resurt);
}

void NNetworkCommon::Char_Gacha_Resurt(Reply reply) {
  const Reply draw = reply[2];
  beginDraw(draw, CharSummonTicket);
  // The reply gives the wait, not a moment: a clock of 1000 and a wait of 600 give 1600.
  getInstancePtr()->freeCharSummonTime = getClock() + draw[3].as<int>();
  // A single draw has its card at index 4, after the wait at 3. The eleven draws carry no wait and
  // have their list of cards at 3.
  items().DefaultCreateChar(draw[4]);
  announceDraw();
  // The guide moves on only after the draw has been announced.
  guideManager().runGuide(GuideType::NoChargeGacha);
}

bool NNetworkCommon::Item_Gacha_Send(SummonPayment type) {
  return sendSummon(Request{CommandId::ItemGacha}.set("type", type), Item_Gacha_Resurt);
}

void NNetworkCommon::Item_Gacha_Resurt(Reply reply) {
  const Reply draw = reply[2];
  beginDraw(draw, ItemSummonTicket);
  getInstancePtr()->freeItemSummonTime = getClock() + draw[3].as<int>();
  items().DefaultCreateItem(draw[4]);
  announceDraw();
}

bool NNetworkCommon::Char_Eleven_Gacha_Send() {
  return sendElevenSummon({.command = CommandId::ChrElevenGacha,
                           .ticket = CharElevenSummonTicket,
                           .gemPrice = NGameDbMgr::getInstancePtr()->constants().summonsCharElevenGem,
                           .freeSlots = items().m_nCharInvenMax - std::ssize(items().inventory().characters()),
                           .noRoom = ResultCode::NotEmptyCharInventory},
                          Char_Eleven_Gacha_Resurt);
}

void NNetworkCommon::Char_Eleven_Gacha_Resurt(Reply reply) {
  beginDraw(reply[2], CharElevenSummonTicket);
  // Each element is one card, in the same form that a single draw gives at index 4.
  for (const Reply card : reply[2][3]) items().DefaultCreateChar(card);
  announceDraw();
  NGameDbMgr::analytics_Gacha(kCharElevenTrace);
}

bool NNetworkCommon::Item_Eleven_Gacha_Send() {
  return sendElevenSummon({.command = CommandId::ItemElevenGacha,
                           .ticket = ItemElevenSummonTicket,
                           .gemPrice = NGameDbMgr::getInstancePtr()->constants().summonsItemElevenGem,
                           .freeSlots = items().m_nEquipInvenMax - std::ssize(items().inventory().equipment()),
                           .noRoom = ResultCode::NotEmptyItemInventory},
                          Item_Eleven_Gacha_Resurt);
}

void NNetworkCommon::Item_Eleven_Gacha_Resurt(Reply reply) {
  beginDraw(reply[2], ItemElevenSummonTicket);
  for (const Reply card : reply[2][3]) items().DefaultCreateItem(card);
  announceDraw();
  NGameDbMgr::analytics_Gacha(kItemElevenTrace);
}

bool NNetworkCommon::Gacha_Ticket_List_Send() {
  return Request{CommandId::GachaTicketList}.send(Gacha_Ticket_List_Resurt);
}

void NNetworkCommon::Gacha_Ticket_List_Resurt(Reply reply) {
  for (const Reply entry : reply[2]) {
    const auto [kind, count] = entry.as<int, int64_t>();
    // The kind is an index into the ticket table: [1, 5] sets the character summon tickets to 5.
    // Kinds outside 0 to 3 are skipped, so an unknown one cannot read past the table.
    if (kind >= 0 && kind < std::ssize(kTickets)) items().SetCash(kTickets[kind], count);
  }
}

// The collection book

bool NNetworkCommon::Card_Collection_Send() {
  return Request{CommandId::CardCollection, SessionKeys::UidOnly}.lockUI().send(Card_Collection_Resurt);
}

void NNetworkCommon::Card_Collection_Resurt(Reply reply) {
  // Cards and completed goals are both loaded before the one event, so the book is not drawn from
  // half the reply.
  for (const Reply card : reply[2]) items().LoadCollection(card);
  for (const Reply goal : reply[3]) items().LoadCollectionComplite(goal);
  LayerEventMgr::RunLayerEvent(EventId::CollectionChanged);
}

bool NNetworkCommon::Card_Collection_Reward_Send(int category, int collection) {
  // The reply handler needs the collection to find its table row, so it is captured; the category
  // is needed for the request alone.
  const auto result = [collection](Reply reply) { Card_Collection_Reward_Resurt(collection, reply); };
  return Request{CommandId::CardCollectionReward}
      .set("category", category)
      .set("collection_uid", collection)
      .lockUI()
      .send(result);
}

// The gift itself comes by a push; the collection's row names what it holds.
void NNetworkCommon::Card_Collection_Reward_Resurt(int collection, Reply /*reply*/) {
  std::vector<sGameReward> gifts;
  // An unknown collection gives no row, and the list of gifts then stays empty.
  if (const auto* row = gameTables().probe<DataCollection>(static_cast<RowId>(collection)))
    gifts.push_back(tableReward(row->rewardType, row->rewardValue, row->rewardCount));
  NRewardMgr::SayRewardsMailed(gifts);
  // Fetches the whole book again instead of marking the goal here; its reply then runs
  // CollectionChanged.
  Card_Collection_Send();
}
