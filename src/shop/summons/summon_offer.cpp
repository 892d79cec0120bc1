/*
 * Ties each kind of summon to its ticket, card count, gem price, inventory check and request. The
 * kind is the key throughout: hasRoomFor looks up its row to pick the inventory and the number of
 * cards, while sendPaidSummon picks the request. Sending does not check for room itself.
 */
#include "shop/summons/summon_offer.h"

#include "net/requests/account/network_common.h"
#include "player/game_db_mgr.h"
#include "ui/framework/layer/base_layer.h"

namespace {

using enum eCashType;

// The rows must stay in the order of SummonKind, whose value is the index: ItemEleven is 3 and
// finds the last row.
constexpr std::array<SummonOffer, 4> kOffers{{
    {CharSummonTicket, 1, true},
    {ItemSummonTicket, 1, false},
    {CharElevenSummonTicket, 11, true},
    {ItemElevenSummonTicket, 11, false},
}};

}  // namespace

int SummonOffer::gemPrice() const {
  const DataDefault& constants = NGameDbMgr::getInstancePtr()->constants();
  if (cards == 1) return characters ? constants.summonsCharGem : constants.summonsItemGem;
  return characters ? constants.summonsCharElevenGem : constants.summonsItemElevenGem;
}

const SummonOffer& summonOffer(SummonKind kind) {
  return kOffers.at(static_cast<size_t>(kind));
}

SummonKind summonKind(bool characters, bool single) {
  if (single) return characters ? SummonKind::Character : SummonKind::Item;
  return characters ? SummonKind::CharacterEleven : SummonKind::ItemEleven;
}

bool hasRoomFor(BaseLayer& layer, SummonKind kind) {
  const SummonOffer& offer = summonOffer(kind);
  return offer.characters ? layer.UsedCharInvenCheck(offer.cards) : layer.UsedItemInvenCheck(offer.cards);
}

bool sendPaidSummon(SummonKind kind) {
  switch (kind) {
    case SummonKind::Character: return NNetworkCommon::Char_Gacha_Send(SummonPayment::Paid);
    case SummonKind::Item: return NNetworkCommon::Item_Gacha_Send(SummonPayment::Paid);
    case SummonKind::CharacterEleven: return NNetworkCommon::Char_Eleven_Gacha_Send();
    case SummonKind::ItemEleven: return NNetworkCommon::Item_Eleven_Gacha_Send();
  }
  // Reached only by a value outside the four enumerators.
  return false;
}
